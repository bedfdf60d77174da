#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the content files are. Names are relative to the content folder: "art/palette.css".
namespace kobalune::Assets {

// Adds a folder to look in, before those added earlier. Tests lay their fixtures over the real content this way.
void AddFolder(std::string folder);

bool Exists(std::string_view name);

// The file's full path and its contents; a missing file is a ContentError.
std::string PathOf(std::string_view name);
std::string Read(std::string_view name);

// The files at any depth below `folder` that end in `extension`, sorted, without the folder and the extension.
std::vector<std::string> Names(std::string_view folder, std::string_view extension);

}  // namespace kobalune::Assets
