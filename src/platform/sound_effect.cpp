/*
 * Plays a sound file, loading it at the first call that finds it.
 */
#include "platform/sound_effect.h"

#include <QFile>
#include <QUrl>
#include <utility>

namespace marlowin::platform {

SoundEffect::SoundEffect(QString path) : path_(std::move(path)) {}

void SoundEffect::Play() {
  if (!effect_) {
    // Nothing is kept on failure, so the next call looks again.
    if (!QFile::exists(path_)) return;
    effect_.emplace().setSource(QUrl::fromLocalFile(path_));
  }
  effect_->stop();
  effect_->play();
}

}  // namespace marlowin::platform
