#pragma once
// The host skin's pictures of a dialog: file names, absolute or relative to
// the host application folder.
#include <string>

#include "platform/Picture.h"

// The file a skin picture value names: the value itself when a file of that
// name exists (relative names against the current folder), else the host
// application folder followed directly by the value (no separator is put in
// between). Empty when the value is empty or neither file exists.
std::wstring SkinPicturePath(const std::wstring& value, const std::wstring& appPath);

// Loads the picture from the file the value names. Nothing changes when
// there is none or it cannot be read: the built-in picture stays.
void LoadSkinPicture(Picture& picture, const std::wstring& value, const std::wstring& appPath);
