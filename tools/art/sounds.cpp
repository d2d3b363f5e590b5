#include <QDataStream>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "art.h"
#include "materials.h"

// A struck object rings at a few pitches of its own, and each dies away at its own rate.

namespace marlowin::art {
namespace {

constexpr int SampleRate = 44100;

using Samples = std::vector<double>;

struct Mode {
  double hertz;
  double strength;
  double decaySeconds;
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * SampleRate)); }

// `wave` is given the time since `start`.
template <class Wave>
void Mix(Samples& samples, double start, Wave wave) {
  const auto first = static_cast<size_t>(start * SampleRate);
  for (size_t i = first; i < samples.size(); ++i) {
    samples[i] += wave(static_cast<double>(i - first) / SampleRate);
  }
}

void Strike(Samples& samples, double start, std::initializer_list<Mode> modes) {
  for (const Mode& mode : modes) {
    Mix(samples, start, [&](double time) {
      return mode.strength * std::exp(-time / mode.decaySeconds) *
             std::sin(2 * std::numbers::pi * mode.hertz * time);
    });
  }
}

// The crack of contact, before anything has begun to ring.
void Crack(Samples& samples, double start, double strength) {
  Mix(samples, start, [&](double time) {
    return strength * std::exp(-time / 0.0022) * Noise(time * 16000, start * 1000);
  });
}

// Slate on a thick board: the stone's bright snap, the wood's knock, and a slight rebound.
Samples Stone() {
  Samples samples = Silence(0.2);
  Crack(samples, 0, 1.4);
  Strike(samples, 0, {{2650, 0.55, 0.006}, {3900, 0.4, 0.004}, {5700, 0.25, 0.003}});
  Strike(samples, 0, {{310, 0.22, 0.026}, {690, 0.4, 0.02}, {1130, 0.5, 0.014}, {1720, 0.4, 0.01}});
  Crack(samples, 0.017, 0.2);
  Strike(samples, 0.017, {{2650, 0.08, 0.004}, {1130, 0.06, 0.008}});
  return samples;
}

Samples Click() {
  Samples samples = Silence(0.09);
  Crack(samples, 0, 0.15);
  Strike(samples, 0, {{1760, 1, 0.011}, {3520, 0.2, 0.005}});
  return samples;
}

// Two falling notes of a chime.
Samples Warning() {
  Samples samples = Silence(1);
  for (const auto& [start, hertz] : {std::pair(0.08, 880.0), {0.26, 698.5}}) {
    Strike(samples, start, {{hertz, 1, 0.14}, {2 * hertz, 0.25, 0.08}, {3.01 * hertz, 0.1, 0.04}});
  }
  return samples;
}

// Sixteen bits, one channel; the loudest sample is `volume` of full scale.
void SaveWave(const Samples& samples, double volume, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("Cannot write " + path.toStdString());
  }
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);

  const auto dataBytes = static_cast<quint32>(2 * samples.size());
  out.writeRawData("RIFF", 4);
  out << quint32{36 + dataBytes};
  out.writeRawData("WAVEfmt ", 8);
  out << quint32{16} << quint16{1} << quint16{1} << quint32{SampleRate} << quint32{2 * SampleRate}
      << quint16{2} << quint16{16};
  out.writeRawData("data", 4);
  out << dataBytes;

  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double gain = volume * 32767 / std::max(-lowest, highest);
  for (const double sample : samples) out << static_cast<qint16>(std::lround(sample * gain));
  if (!file.flush()) throw std::runtime_error("Cannot write " + path.toStdString());
}

}  // namespace

void MakeSounds(const QDir& data) {
  SaveWave(Stone(), 0.85, data.filePath("stone.wav"));
  SaveWave(Click(), 0.25, data.filePath("pin.wav"));
  SaveWave(Warning(), 0.45, data.filePath("ano.wav"));
}

}  // namespace marlowin::art
