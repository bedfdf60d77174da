// Every track and effect is there, can be heard, is not clipped, and loops without a gap or a click.

#include <numeric>
#include <span>

#include "check/checks.h"
#include "game/scene/bgm_type.h"
#include "game/scene/se_type.h"
#include "platform/audio/sound_file.h"

namespace kobalune {
namespace {

// The largest magnitude of a 16-bit sample, so levels in decibels are 0 at most and the limits
// below are negative.
constexpr double kFullScale = 32768;
constexpr double kQuietestPeakDb = -30;
constexpr double kLoudestPeakDb = -1;
constexpr double kLoudnessSpreadDb = 2;
constexpr double kShortestTrack = 40;
constexpr double kLongestTrack = 90;
// A track may breathe before it starts over, but not fall this far below its own loudness.
constexpr double kDeepestGapDb = 40;

// Only the effects listed here get the seam check, so an effect that starts to loop needs an
// entry.
const List<SeType> kLoopedEffects = {SeType::Carry,  SeType::Plate, SeType::Engine, SeType::Bike, SeType::Speech,
                                     SeType::Shower, SeType::Snore, SeType::Eat,    SeType::Bath, SeType::Ripples};

// The first channel of a rendered sound.
struct Recording {
  explicit Recording(std::string sound) : name(std::move(sound)) {
    SoundFile file(name);
    const std::vector<int16_t> all = file.Read(file.length, false);
    // Samples of the channels alternate, so a stride of the channel count keeps the first channel:
    // 0, 2, 4 and so on in stereo.
    for (size_t i = 0; i < all.size(); i += static_cast<size_t>(file.channels)) samples.push_back(all[i]);
    rate = static_cast<size_t>(file.rate);
  }

  void Require(bool condition, std::string_view problem) const {
    if (!condition) CheckRun::Fail(fmt::format("{} {}", name, problem));
  }

  std::string name;
  std::vector<double> samples;
  size_t rate = 0;
};

// The floor of 1 keeps the logarithm finite for silence, which comes out near -90 dB. Half of full
// scale, 16384, gives about -6 dB.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1.0) / kFullScale); }

// Takes the root of the mean square, so the span must hold at least one sample.
double Loudness(std::span<const double> samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

double LargestStep(std::span<const double> samples) {
  double largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

void CheckLevel(const Recording& recording) {
  const auto [low, high] = std::minmax_element(recording.samples.begin(), recording.samples.end());
  // Both extremes count, since a wave may reach further below zero than above. The limits of -30
  // and -1 dB lie near amplitudes 1036 and 29205.
  const double peak = Decibels(std::max(-*low, *high));
  recording.Require(peak > kQuietestPeakDb, "is silent");
  recording.Require(peak < kLoudestPeakDb, "is clipped");
}

// The step from the last sample to the first must not stand out from the steps around it.
void CheckSeam(const Recording& recording) {
  constexpr double kInaudibleStep = 100;
  const std::span<const double> all = recording.samples;
  const size_t near = recording.rate / 100;
  // Compares with the largest steps in the first and last hundredth of a second, 441 samples each
  // at a rate of 44100. The recording must be at least that long.
  const double usual = std::max(LargestStep(all.first(near)), LargestStep(all.last(near)));
  recording.Require(std::abs(all.front() - all.back()) <= usual + kInaudibleStep, "clicks where it loops");
}

void CheckLoopingTrack(const Recording& recording) {
  const std::span<const double> all = recording.samples;
  const double seconds = static_cast<double>(all.size()) / static_cast<double>(recording.rate);
  recording.Require(seconds >= kShortestTrack && seconds <= kLongestTrack, "is too short or too long");
  // Measures the last quarter second against the whole track: at an overall -18 dB, the end must
  // stay above -58 dB.
  recording.Require(Loudness(all.last(recording.rate / 4)) > Loudness(all) - kDeepestGapDb, "has a gap where it loops");
  CheckSeam(recording);
}

void CheckSounds(CheckRun& /*run*/) {
  List<double> loudnesses;
  for (const BgmType type : EnumValues<BgmType>()) {
    const Recording recording("Sound/bgm_" + Lowercase(EnumName(type)));
    CheckLevel(recording);
    // The loading track is excused from length, gap and seam, but its loudness still counts in the
    // spread.
    if (type != BgmType::Loading) CheckLoopingTrack(recording);
    loudnesses.push_back(Loudness(recording.samples));
  }
  const auto [softest, loudest] = std::minmax_element(loudnesses.begin(), loudnesses.end());
  if (*loudest - *softest > kLoudnessSpreadDb) CheckRun::Fail("the tracks differ in loudness");

  for (const SeType type : EnumValues<SeType>()) {
    const Recording recording("Sound/se_" + Lowercase(EnumName(type)));
    CheckLevel(recording);
    if (kLoopedEffects.Contains(type)) CheckSeam(recording);
  }
}

const Check kSounds("sounds", CheckSounds);

}  // namespace
}  // namespace kobalune
