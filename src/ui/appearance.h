#pragma once

#include <QDir>
#include <QIcon>
#include <QWidget>

// What the three forms have in common.

namespace marlowin::ui {

inline constexpr Qt::WindowFlags DialogFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

// The forms place every control by the pixel, so they cannot follow the desktop's style and font.
void UseFixedAppearance();

void CentreOnScreen(QWidget& window, QPoint shift = {});

// A bitmap for a button: the colour of its lower left corner is transparent.
QIcon LoadGlyph(const QDir& dataDirectory, const QString& name);

}  // namespace marlowin::ui
