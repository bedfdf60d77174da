/*
 * Turns an XML table of furniture designs into the pieces of one kind. ReadFurnitureTable goes
 * through the items of each design and reads the whole design anew for each item, because the
 * item's look decides which sprites are used. ReadDesign gives each view its own ViewReader, which
 * gathers sprites, shadows, lights, regions and spots and tracks the box around the sprites. That
 * box becomes the touch collider and sets how high the piece stands in lists.
 */
#include "game/data/furniture_table.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

using Parts = FurnitureData::Parts;
using PartsList = FurnitureData::PartsList;
using PartsData = FurnitureData::PartsData;
using RegionSpot = FurnitureData::RegionSpot;

constexpr std::string_view kShadowSprite = "furniture/common#shadow";
constexpr std::string_view kGlowSprite = "furniture/common#glow";

// Fills whatever `declare` names from an element.
template <class Declarer>
void Read(const XmlNode& element, Declarer declare) {
  // Fields::Fill works on an object with a Declare method, so the callable is wrapped in one. The
  // wrapper holds only a reference and must not outlive this call.
  struct Adapter {
    Declarer& declare;
    void Declare(Fields& fields) { declare(fields); }
  } adapter{declare};
  Fields::Fill(element, adapter);
}

template <class Declarer>
void ReadEach(Fields& parent, std::string_view name, Declarer declare) {
  for (const XmlNode* element : parent.TakeElements(name)) Read(*element, declare);
}

FurnitureData::RegionParts ReadBox(Fields& fields) {
  FurnitureData::RegionParts box;
  fields("pos", box.pos);
  fields("size", box.size);
  return box;
}

RegionSpot ReadSpot(Fields& fields) {
  RegionSpot spot;
  spot.region = ReadBox(fields);
  // A spot without a size is a mere point and has no collider to use.
  spot.unuse_collider = !fields.Has("size");
  fields("on", spot.relation_id);
  fields("motion", spot.motion);
  ReadEach(fields, "use", [&](Fields& use) {
    RegionSpot::Node node;
    List<Purpose> purposes;
    use("for", purposes);
    use("dir", node.dir);
    use("pose", node.pose);
    use("offset", node.pos_offset);
    // One element can serve several purposes: two names in "for" give two nodes with the same dir,
    // pose and offset.
    for (const Purpose purpose : purposes) {
      node.purpose = purpose;
      spot.nodes.push_back(node);
    }
  });
  return spot;
}

// The whole piece is flipped when it faces right, so only what lies outside its own space needs turning round.
PartsList Mirrored(PartsList view) {
  for (RegionSpot& spot : view.spots) {
    for (RegionSpot::Node& node : spot.nodes) {
      // An offset of 0.2 becomes -0.2, and Left and Right change places; other directions stay as
      // they are. `view` is a copy, so the caller's view keeps its values.
      node.pos_offset.x = -node.pos_offset.x;
      if (node.dir == Dir::Left || node.dir == Dir::Right) node.dir = node.dir == Dir::Left ? Dir::Right : Dir::Left;
    }
  }
  return view;
}

// Builds one direction of a design in one colourway.
class ViewReader {
 public:
  ViewReader(std::string sheet, std::string look) : sheet_(std::move(sheet)), look_(std::move(look)) {}

  PartsList ReadView(Fields& fields, bool movable) {
    view_.reg = true;
    ReadEach(fields, "part", [this](Fields& part) { ReadPart(part); });
    ReadEach(fields, "shadow", [this](Fields& shadow) { ReadShadow(shadow); });
    ReadEach(fields, "light", [this](Fields& light) { ReadLight(light); });
    ReadEach(fields, "region", [this](Fields& region) { view_.region_list.push_back(ReadBox(region)); });
    ReadEach(fields, "spot", [this](Fields& spot) { view_.spots.push_back(ReadSpot(spot)); });
    // ink_ is set only once a sprite has been read, so a part without sprites does not count. The
    // next line and Ink() depend on this check.
    if (!ink_ || view_.region_list.empty()) fields.Node().place.Fail("a view needs a part and a region");
    // A piece that is not movable keeps `use` false, and IsListed() then leaves it out of lists.
    if (movable) view_.touch_collider = {true, {ink_->Center(), {}, ink_->Size()}};
    return view_;
  }

  const Box& Ink() const { return *ink_; }

 private:
  // The parent is an empty holder at the height by which the part is sorted, so that all the sprites of a piece can be
  // drawn about the piece's own origin.
  void ReadPart(Fields& fields) {
    // Parts are numbered from 0 in the order of the table, and all sprites of a part share its
    // number as their relation_id.
    Parts parent{
        .name = "part_" + std::to_string(parents_), .type = FurnitureSortType::Parent, .relation_id = parents_};
    ++parents_;
    fields("y", parent.pos.y);
    view_.list.push_back(parent);
    if (fields.Has("sprite")) ReadSprite(fields, parent);
    ReadEach(fields, "over", [&](Fields& over) { ReadSprite(over, parent); });
  }

  void ReadSprite(Fields& fields, const Parts& parent) {
    Parts child{.name = "sprite", .type = FurnitureSortType::Child, .relation_id = parent.relation_id};
    std::string sprite;
    fields("sprite", sprite);
    fields("name", child.name);
    fields("pos", child.pos);
    fields("rot", child.euler_z);
    fields("flip_x", child.flipX);
    fields("color", child.color);
    fields("specific", child.specific);
    // A name that begins with # belongs to the design's own sheet: with the sheet "a/b" and the
    // look ".red", "#seat" becomes "a/b#seat.red". Other names get only the look added.
    ParseAt(fields.Node().place, (sprite.starts_with('#') ? sheet_ : "") + sprite + look_, child.sprite);
    // The box is measured about the piece's origin, so this must come before the position is made
    // relative to the parent. Under a parent at y 0.5, a sprite at y 0.75 ends up at 0.25.
    CoverWithInk(child);
    child.pos -= parent.pos;
    // The parent is already in the list, so the first sprite of the first part gets 1 and later
    // sprites get higher numbers.
    child.order_in_layer = view_.list.Count();
    view_.list.push_back(child);
  }

  void CoverWithInk(const Parts& part) {
    const Vec2 size = part.sprite.Size();
    // The way from the pivot to the sprite's centre: a size of 2 by 1 with the pivot at (0.5, 0)
    // gives (0, 0.5). A flipped sprite turns about its pivot, hence the sign of x.
    const Vec2 from_pivot = (Vec2(0.5F, 0.5F) - part.sprite.Pivot()) * size * Vec2(part.flipX ? -1 : 1, 1);
    const Box box = Box::Around(part.pos + from_pivot, size);
    const Box old = ink_.value_or(box);
    ink_ = {{std::min(old.min.x, box.min.x), std::min(old.min.y, box.min.y)},
            {std::max(old.max.x, box.max.x), std::max(old.max.y, box.max.y)}};
  }

  void ReadShadow(Fields& fields) {
    Parts shadow{
        .type = FurnitureSortType::Shadow, .sprite = Sprite::Find(kShadowSprite), .draw_mode = DrawMode::Sliced};
    fields("sprite", shadow.sprite);
    fields("pos", shadow.pos);
    fields("size", shadow.size);
    view_.list.push_back(shadow);
  }

  void ReadLight(Fields& fields) {
    FurnitureData::LightParts light{.sprite = Sprite::Find(kGlowSprite)};
    fields("sprite", light.sprite);
    // The sprite's own size is the default, so this must come after the sprite is known and before
    // "size" is read.
    light.size = light.sprite.Size();
    fields("pos", light.pos);
    fields("size", light.size);
    fields("color", light.color);
    fields("alpha", light.lightup_alpha);
    view_.light_list.push_back(light);
  }

  std::string sheet_;
  std::string look_;
  PartsList view_;
  std::optional<Box> ink_;
  int parents_ = 0;
};

// One item of a design. In lists and in the shop it stands on the lower edge of its drawing.
PartsData ReadDesign(Fields& design, const std::string& sheet, const std::string& look) {
  PartsData piece;
  bool movable = true;
  design("width", piece.width);
  design("height", piece.height);
  design("default_purpose", piece.default_purpose);
  design("ui_dir", piece.ui_dir);
  design("movable", movable);
  design("clip", piece.clip);
  std::string name;  // only for the reader
  design("name", name);
  // Takes the items without using them here; ReadFurnitureTable reads them itself.
  design.TakeElements("item");
  ReadEach(design, "view", [&](Fields& fields) {
    List<Dir> dirs;
    fields("dir", dirs);
    ViewReader reader(sheet, look);
    const PartsList view = reader.ReadView(fields, movable);
    for (const Dir dir : dirs) piece.set[dir] = view;
    // A view for Left also supplies Right. A separate view for Right must come later in the table,
    // or this copy replaces it.
    if (dirs.Contains(Dir::Left)) piece.set[Dir::Right] = Mirrored(view);
    // With the lowest ink at -0.25, the piece is raised by 0.25.
    if (dirs.Contains(piece.ui_dir)) piece.ui_pos_y = -reader.Ink().min.y;
  });
  // Read after the views, so that a value in the table overrides the one derived from the ink.
  design("ui_pos_y", piece.ui_pos_y);
  if (!piece.set[piece.ui_dir].reg) design.Node().place.Fail("there is no view for ui_dir");
  return piece;
}

}  // namespace

List<PartsData> ReadFurnitureTable(std::string_view file, int count) {
  List<PartsData> pieces(static_cast<size_t>(count));
  if (file.empty()) return pieces;
  const XmlNode table = ReadExpandedXml(file);
  const std::string& sheet = table.Require("sheet");
  for (const XmlNode& design : table.children) {
    for (const XmlNode& element : design.children) {
      if (element.name != "item") continue;
      Read(element, [&](Fields& item) {
        int id = -1;
        std::string look;
        item("id", id);
        item("look", look);
        // A piece that has not been read has no view for its default ui_dir, while ReadDesign
        // insists on one, so a set `reg` means that an earlier item took this id. An item that
        // gives no id keeps -1 and fails too.
        if (!pieces.HasIndex(id) || pieces[id].set[pieces[id].ui_dir].reg)
          element.place.Fail("this id is out of range or taken");
        Read(design, [&](Fields& fields) { pieces[id] = ReadDesign(fields, sheet, look.empty() ? "" : "." + look); });
        // ReadDesign's result replaces the whole piece, so the area has to be set afterwards.
        item("area", pieces[id].area);
      });
    }
  }
  return pieces;
}

}  // namespace kobalune
