#include "ui/DialogSkin.h"

#include <windows.h>


namespace {

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::wstring SkinPicturePath(const std::wstring& value, const std::wstring& appPath) {
    if (value.empty()) return {};
    std::wstring path = value;
    if (!FileExists(path)) path = appPath + value;
    return FileExists(path) ? path : std::wstring();
}

void LoadSkinPicture(Picture& picture, const std::wstring& value, const std::wstring& appPath) {
    try {
        const std::wstring path = SkinPicturePath(value, appPath);
        if (!path.empty()) picture.LoadFromFile(path);
    } catch (...) {
        // An unreadable skin file: the dialog keeps its own picture.
    }
}
