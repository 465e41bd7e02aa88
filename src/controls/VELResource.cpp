#include "controls/VELResource.h"

#include "platform/AnsiText.h"
#include "platform/Application.h"

void LoadResourcePicture(Picture& picture, const std::wstring& name, const std::wstring& type,
                         const std::wstring& extension) {
    if (lstrcmpiW(extension.c_str(), L".png") != 0)
        throw ImageError("no reader for pictures of the kind " + ToAnsi(extension));
    picture.LoadFromResource(ModuleInstance(), name, type);
}
