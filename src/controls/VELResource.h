#pragma once
// Pictures from the module's own image resources, for the owner-drawn check
// box and radio button glyphs ("MulSelect1", "PNG", ".png").
//
// The data is decoded straight from the module's mapped image, never through
// a file beside the module: the module folder may well be read-only on the
// users' machines, and nothing is left behind when decoding fails.
#include <string>

#include "platform/Picture.h"

// Fills `picture` (its change notice fires) from the resource (name, type) of
// the module. The extension names the data's format, as a file of that name
// would; only ".png" is read. Raises ImageError when the resource is
// missing, the format is another or the data cannot be decoded; the picture
// is then left as it was.
void LoadResourcePicture(Picture& picture, const std::wstring& name, const std::wstring& type,
                         const std::wstring& extension);
