#pragma once
// AppIconArt: the program's icon for desktop menus and task bars: a rounded
// night-sky tile holding a corner of the board, a row and an L of candy
// blocks around one empty cell. Each size is drawn at its own resolution, so
// the small ones stay sharp instead of being shrunk from the large one.
//
//   Icons:  WriteAppIcons(folder)   "<folder>/blockpuzzle-<N>.png" for every N of AppIconSizes()
//           AppIconSizes()          the sizes desktops look for, in pixels a side
#include <string>
#include <vector>

#include "Image.h"

const std::vector<int>& AppIconSizes();
Image AppIcon(int size);
int WriteAppIcons(const std::string& folder);   // -> files that could not be written
