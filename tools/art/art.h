#pragma once

#include <QDir>

// Each writes its files into the data directory, and throws if it cannot.

namespace marlowin::art {

void MakeBoardPictures(const QDir& data);
void MakeTitlePicture(const QDir& data);
void MakeDialogPictures(const QDir& data);
void MakeButtonPictures(const QDir& data);
void MakeSounds(const QDir& data);

}  // namespace marlowin::art
