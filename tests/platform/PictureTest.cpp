#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PngBytes.h"
#include "support/PixelBitmap.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "support/TestSupport.h"

namespace {

constexpr Bgra kRed{0, 0, 255, 255};

// A copy of a library of the build with PNG resources added: a module whose
// resources are known, loaded as data only.
class ResourceModule {
public:
    explicit ResourceModule(const std::vector<std::pair<std::wstring, std::string>>& pngs) {
        path_ = folder_.Path() + L"images.dll";
        if (!CopyFileW((BinDir() + L"ModuleLib.dll").c_str(), path_.c_str(), FALSE)) return;
        HANDLE update = BeginUpdateResourceW(path_.c_str(), FALSE);
        if (!update) return;
        for (const auto& [name, bytes] : pngs)
            UpdateResourceW(update, L"PNG", name.c_str(), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                            const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()));
        if (!EndUpdateResourceW(update, FALSE)) return;
        module_ = LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    ~ResourceModule() {
        if (module_) FreeLibrary(module_);
    }
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;
    HINSTANCE Handle() const { return module_; }

private:
    TempDir folder_;
    std::wstring path_;
    HMODULE module_ = nullptr;
};

}  // namespace

TEST(PictureResources, DecodesTheResourceStraightFromTheModule) {
    const std::string glyph = png_bytes::Rgba(2, 1, {kRed, {255, 0, 0, 100}});
    ResourceModule module({{L"MULSELECT1", glyph}});
    ASSERT_NE(module.Handle(), nullptr);
    Picture picture;
    picture.LoadFromResource(module.Handle(), L"MulSelect1", L"PNG");
    ASSERT_NE(picture.Image(), nullptr);
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.Image()->Pixel(1, 0), (Bgra{255, 0, 0, 100}));
}

TEST(PictureResources, MissingResourceRaisesWithItsName) {
    Picture picture;
    picture.SetImage(SolidImage(1, 1, kRed));
    try {
        picture.LoadFromResource(ModuleInstance(), L"NoSuchGlyph", L"PNG");
        FAIL() << "no exception";
    } catch (const ImageError& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchGlyph"), std::string::npos) << error.what();
    }
    EXPECT_EQ(picture.Width(), 1);
}

TEST(PictureContent, EveryChangeFiresOnChange) {
    const std::string bytes = png_bytes::Rgba(3, 2, std::vector<Bgra>(6, kRed));
    Picture other;
    other.SetImage(SolidImage(4, 5, kRed));
    struct Case {
        const char* what;
        std::function<void(Picture&)> change;
        int width;
    };
    const Case cases[] = {
        {"memory", [&](Picture& p) { p.LoadFromMemory(bytes.data(), bytes.size()); }, 3},
        {"image", [](Picture& p) { p.SetImage(SolidImage(7, 1, kRed)); }, 7},
        {"assign", [&](Picture& p) { p.Assign(other); }, 4},
        {"clear", [](Picture& p) { p.Clear(); }, 0},
    };
    for (const Case& c : cases) {
        Picture picture;
        picture.SetImage(SolidImage(9, 9, kRed));
        int changes = 0;
        picture.OnChange = [&](Picture* sender) {
            EXPECT_EQ(sender, &picture);
            ++changes;
        };
        c.change(picture);
        EXPECT_EQ(changes, 1) << c.what;
        EXPECT_EQ(picture.Width(), c.width) << c.what;
        EXPECT_EQ(picture.Empty(), c.width == 0) << c.what;
    }
}

TEST(PictureContent, FailedLoadsAndNoOpsFireNothing) {
    Picture picture;
    int changes = 0;
    picture.OnChange = [&](Picture*) { ++changes; };
    picture.Clear();
    EXPECT_THROW(picture.LoadFromMemory("nothing", 7), ImageError);
    EXPECT_THROW(picture.LoadFromFile(L"Z:\\no\\such.png"), ImageError);
    picture.Assign(picture);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Image(), nullptr);
}

TEST(PictureContent, AssignCopiesTheImage) {
    Picture source, copy;
    source.SetImage(SolidImage(2, 2, kRed));
    copy.Assign(source);
    source.Clear();
    ASSERT_NE(copy.Image(), nullptr);
    EXPECT_EQ(copy.Image()->Pixel(1, 1), kRed);
    copy.Assign(source);
    EXPECT_TRUE(copy.Empty());
}

TEST(PictureDrawing, DrawsAtItsSizeOrStretched) {
    Picture picture;
    picture.SetImage(SolidImage(2, 2, kRed));
    PixelBitmap target(10, 4, RGB(255, 255, 255));
    picture.Draw(target.Dc(), 1, 1);
    picture.StretchDraw(target.Dc(), RECT{5, 0, 10, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool drawn = (x >= 1 && x < 3 && y >= 1 && y < 3) || x >= 5;
            EXPECT_TRUE(PixelNear(target, x, y, drawn ? RGB(255, 0, 0) : RGB(255, 255, 255)));
        }
    Picture empty;
    PixelBitmap untouched(3, 3, Untouched);
    empty.Draw(untouched.Dc(), 0, 0);
    empty.StretchDraw(untouched.Dc(), RECT{0, 0, 3, 3});
    EXPECT_TRUE(untouched.AllEqual(Untouched));
}
