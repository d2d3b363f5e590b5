#pragma once

#include <QSoundEffect>
#include <QString>
#include <optional>

namespace marlowin::platform {

// A short sound from a .wav file. Without the file, or without an audio device, it is silent.
class SoundEffect {
 public:
  explicit SoundEffect(QString path);

  // Starts it from the beginning and returns at once.
  void Play();

 private:
  QString path_;
  std::optional<QSoundEffect> effect_;  // Made on first use: the audio system is slow to start.
};

}  // namespace marlowin::platform
