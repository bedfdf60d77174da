/*
 * Turns clip XML into `Clip` data that is parsed once and then shared through `ClipFile` handles.
 * `Find` and `Inline` look in their own static cache and on a miss call `ReadClips`, which runs a
 * `ClipReader` over each <clip>. That reader hands the child elements to `TrackReader`,
 * `EventReader` and `UseReader` and merges their results. Order in the XML matters: a clip can use
 * only clips read before it, and a later track replaces an earlier one for the same path and
 * channel. Handles point into the caches, so a cached entry must neither move nor be dropped.
 */
#include <fmt/core.h>

#include <map>

#include "engine/clips/clip.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

// How a key's value is written.
enum class Form { Number, Pair, Colour, Flag, Whole, Picture };

struct Key {
  std::string_view name;
  Form form;
  // A pair or a colour also fills the channels after this one.
  Channel channel;
};

constexpr Key kKeys[] = {
    {"x", Form::Number, Channel::X},
    {"y", Form::Number, Channel::Y},
    {"pos", Form::Pair, Channel::X},
    {"rot", Form::Number, Channel::Rotation},
    {"dx", Form::Number, Channel::OffsetX},
    {"dy", Form::Number, Channel::OffsetY},
    {"dpos", Form::Pair, Channel::OffsetX},
    {"drot", Form::Number, Channel::OffsetRotation},
    {"scale", Form::Pair, Channel::ScaleX},
    {"scale_x", Form::Number, Channel::ScaleX},
    {"scale_y", Form::Number, Channel::ScaleY},
    {"color", Form::Colour, Channel::Red},
    {"alpha", Form::Number, Channel::Alpha},
    {"size", Form::Pair, Channel::Width},
    {"width", Form::Number, Channel::Width},
    {"height", Form::Number, Channel::Height},
    {"active", Form::Flag, Channel::Active},
    {"visible", Form::Flag, Channel::Visible},
    {"flip_x", Form::Flag, Channel::FlipX},
    {"order", Form::Whole, Channel::Order},
    {"sprite", Form::Picture, Channel::Sprite},
};

const Key& KeyNamed(std::string_view name, const SourcePlace& place) {
  for (const Key& key : kKeys) {
    if (key.name == name) return key;
  }
  place.Fail(fmt::format("a track cannot key \"{}\"", name));
}

template <class T>
T Parsed(std::string_view text, const SourcePlace& place) {
  T value{};
  ParseAt(place, text, value);
  return value;
}

// The numbers of one key frame, one for each channel.
std::vector<float> ReadValue(Form form, std::string_view text, Track& track) {
  if (form == Form::Colour) {
    const auto color = Parsed<Color>(text, track.place);
    return {color.r, color.g, color.b, color.a};
  }
  if (form == Form::Pair) {
    // A lone number fills both halves, so a scale of "2" becomes 2 and 2.
    const std::optional<float> both = ParseFloat(text);
    const Vec2 pair = both ? Vec2(*both, *both) : Parsed<Vec2>(text, track.place);
    return {pair.x, pair.y};
  }
  if (form == Form::Flag) return {Parsed<bool>(text, track.place) ? 1.0F : 0.0F};
  if (form != Form::Picture) return {Parsed<float>(text, track.place)};
  // The key's number is the index of its picture: the third key frame pushes a third sprite and
  // gets 2, even when the picture repeats.
  track.sprites.push_back(Parsed<Sprite>(text, track.place));
  return {static_cast<float>(track.sprites.size() - 1)};
}

// Takes a closing word such as "out" off a key frame's value.
Ease TakeEase(std::string_view& value, Ease usual) {
  const size_t gap = value.rfind(' ');
  // Only a known ease name after the last space is taken off. "3 out" leaves "3" with `out`, while
  // the 4 in "3 4" is no ease, so the pair stays whole and gets the usual one.
  const auto ease = gap == std::string_view::npos ? std::nullopt : EnumFromName<Ease>(value.substr(gap + 1));
  if (ease) value = Trim(value.substr(0, gap));
  return ease.value_or(usual);
}

// One <track>: "time: value; time: value ease; ...".
struct TrackReader {
  void Declare(Fields& fields) {
    Track pattern;
    std::string key_name;
    pattern.place = fields.Node().place;
    fields("path", pattern.path);
    fields("optional", pattern.optional);
    fields("key", key_name);
    // Must be read before the frames below, which fall back on it.
    fields("ease", ease);
    const Key& key = KeyNamed(key_name, pattern.place);
    for (const std::string_view frame : Split(fields.Node().text, ';')) {
      if (!frame.empty()) AddFrame(frame, key, pattern);
    }
    if (tracks.empty()) pattern.place.Fail("a track needs key frames");
    // The tracks were copied from `pattern` at the first frame, when it held one sprite at most.
    // Without this copy the indices of later keys would point past the end.
    tracks.front().sprites = pattern.sprites;
  }

  void AddFrame(std::string_view frame, const Key& key, Track& pattern) {
    const size_t colon = frame.find(':');
    if (colon == std::string_view::npos)
      pattern.place.Fail(fmt::format(R"(expected "time: value", found "{}")", frame));
    const auto time = Parsed<float>(Trim(frame.substr(0, colon)), pattern.place);
    // Equal times pass, so two keys at one moment make a jump. The first track can speak for its
    // siblings because each frame adds a key to every one of them.
    if (!tracks.empty() && time < tracks[0].keys.back().time) pattern.place.Fail("key frames are out of order");
    std::string_view text = Trim(frame.substr(colon + 1));
    // Flags, whole numbers and pictures come last in `Form`. They hold a key's value until the
    // next key, whatever the track's own ease, unless the frame itself names one.
    const Ease way = TakeEase(text, key.form >= Form::Flag ? Ease::step : ease);
    const std::vector<float> values = ReadValue(key.form, text, pattern);
    // The first frame makes one copy of `pattern` for each channel. Later frames have the same
    // form and so the same count, which leaves the tracks as they are.
    tracks.resize(values.size(), pattern);
    for (size_t i = 0; i < values.size(); ++i) {
      // For "size" with "3 4", 3 goes to Width and 4 to the channel after it, Height. The channels
      // of a pair or a colour must therefore stay adjacent in `Channel`.
      tracks[i].channel = static_cast<Channel>(ToInt(key.channel) + static_cast<int>(i));
      tracks[i].keys.push_back({time, values[i], way});
    }
  }

  Ease ease = Ease::smooth;
  std::vector<Track> tracks;
};

struct EventReader {
  void Declare(Fields& fields) {
    event.place = fields.Node().place;
    event.method = fields.Node().Require("call");
    fields("call", event.method);
    fields("time", event.time);
    fields("value", event.value);
  }

  ClipEvent event;
};

struct UseReader {
  void Declare(Fields& fields) {
    fields("clip", name);
    fields("speed", speed);
    // `ClipReader::Use` divides times by the speed and needs them to keep their order.
    if (speed <= 0) fields.Node().place.Fail("the speed must be above 0");
  }

  std::string name;
  float speed = 1;
};

template <class Reader>
Reader ReadAs(const XmlNode& element) {
  Reader reader;
  Fields::Fill(element, reader);
  return reader;
}

// One <clip>. `known` are the clips that it may use, later ones first.
struct ClipReader {
  // Times that differ by less than this are the same moment.
  static constexpr float kInstant = 1e-4F;

  void Declare(Fields& fields) {
    for (const std::string_view required : {"name", "length"}) fields.Node().Require(required);
    fields("name", clip.name);
    fields("length", clip.length);
    fields("loop", clip.loop);
    // Other code divides by the length, and a looping player steps back by it until it is inside
    // the clip again.
    if (clip.length <= 0) fields.Node().place.Fail("a clip's length must be above 0");
    for (const std::string_view kind : {"use", "track", "event"}) fields.TakeElements(kind);
    // The children are read in document order, not kind by kind, so that a track written after a
    // <use> can override what the used clip brought in.
    for (const XmlNode& element : fields.Node().children) Add(element);
    std::stable_partition(clip.tracks.begin(), clip.tracks.end(), [](auto& track) { return !IsOffset(track.channel); });
    // A stable sort keeps events of the same time in the order in which they were added.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  }

  void Add(const XmlNode& element) {
    if (element.name == "use") Use(ReadAs<UseReader>(element), element.place);
    if (element.name == "event") AddEvent(ReadAs<EventReader>(element).event);
    if (element.name != "track") return;
    for (const Track& track : ReadAs<TrackReader>(element).tracks) AddTrack(track);
  }

  void AddTrack(const Track& track) {
    // The old track goes as a whole; its keys are not merged with the new ones. An offset and its
    // absolute channel count as different, so X and OffsetX can both stay.
    std::erase_if(clip.tracks,
                  [&](const Track& old) { return old.path == track.path && old.channel == track.channel; });
    clip.tracks.push_back(track);
  }

  void AddEvent(const ClipEvent& event) {
    if (event.time < 0 || event.time > clip.length) event.place.Fail("the event lies outside its clip");
    clip.events.push_back(event);
  }

  void Use(const UseReader& use, const SourcePlace& place) {
    // The search runs backwards, so of several clips with one name the latest is used.
    const auto found = std::find_if(known.rbegin(), known.rend(), [&](auto* one) { return one->name == use.name; });
    if (found == known.rend()) place.Fail(fmt::format("there is no earlier clip \"{}\"", use.name));
    const Clip& used = **found;
    // A looping clip is repeated until it fills this one: length 2 at speed 1 over a used length
    // of 0.5 gives 4 rounds. The small subtraction keeps a quotient that rounding pushed just
    // above 4 from giving a fifth.
    const int rounds = used.loop ? static_cast<int>(std::ceil(clip.length * use.speed / used.length - kInstant)) : 1;
    const auto time_in = [&](int round, float time) {
      // With a used length of 0.5 and speed 2, a key at 0.25 in round 1 lands at (0.5 + 0.25) / 2
      // = 0.375.
      return (static_cast<float>(round) * used.length + time) / use.speed;
    };
    for (Track track : used.tracks) {
      const std::vector<Keyframe> keys = std::exchange(track.keys, {});
      for (int round = 0; round < rounds; ++round) {
        // Keys beyond this clip's length are kept, so that the blend towards them still runs up to
        // the cut.
        for (const Keyframe& key : keys) track.keys.push_back({time_in(round, key.time), key.value, key.ease});
      }
      // A clip that is tiny beside the used one can come to 0 rounds. A track without keys must
      // not get through, since `Track::ValueAt` reads the first key unasked.
      if (!track.keys.empty()) AddTrack(track);
    }
    for (int round = 0; round < rounds; ++round) {
      for (ClipEvent event : used.events) {
        event.time = time_in(round, event.time);
        // Events past the end are dropped here, because `AddEvent` would reject the whole file for
        // them.
        if (event.time <= clip.length) AddEvent(event);
      }
    }
  }

  const std::vector<const Clip*>& known;
  Clip clip;
};

std::vector<Clip> ReadClips(const std::vector<const XmlNode*>& elements, std::vector<const Clip*> known) {
  std::vector<Clip> clips;
  clips.reserve(elements.size());  // `known` points into it.
  for (const XmlNode* element : elements) {
    if (element->name != "clip") element->place.Fail(fmt::format("expected <clip>, found <{}>", element->name));
    ClipReader reader{known, {}};
    Fields::Fill(*element, reader);
    // Added only after it has been read, so a clip cannot use itself. `known` is this function's
    // own copy, and the caller's list does not grow.
    known.push_back(&clips.emplace_back(std::move(reader.clip)));
  }
  return clips;
}

}  // namespace

ClipFile ClipFile::Find(std::string_view name) {
  static NameMap<std::vector<Clip>> files;
  auto found = files.find(name);
  if (found == files.end()) {
    const XmlNode root = ReadExpandedXml(fmt::format("clips/{}.xml", name));
    std::vector<const XmlNode*> elements;
    for (const XmlNode& element : root.children) elements.push_back(&element);
    // The empty list means that clips in a file can use only earlier clips of that same file.
    found = files.emplace(name, ReadClips(elements, {})).first;
  }
  ClipFile file;
  file.clips = &found->second;
  return file;
}

ClipFile ClipFile::Inline(const std::vector<const XmlNode*>& elements, const std::vector<ClipFile>& others) {
  static std::map<const XmlNode*, std::vector<Clip>> by_first_element;
  // `elements` must not be empty. The address of its first node is the key, so `others` counts
  // only in the first call for a given node; later calls get the clips made then.
  auto found = by_first_element.find(elements.front());
  if (found == by_first_element.end()) {
    std::vector<const Clip*> known;
    for (const ClipFile& other : others) {
      // Later files come later in `known`, so their clips win when names clash, as they do in
      // `ClipPlayer::Look`.
      for (const Clip& clip : other.Clips()) known.push_back(&clip);
    }
    found = by_first_element.emplace(elements.front(), ReadClips(elements, known)).first;
  }
  ClipFile file;
  file.clips = &found->second;
  return file;
}

}  // namespace kobalune
