// The GDI holders: each object is deleted once, by its last owner, and a DC
// gets its state and its objects back however the span that changed them
// ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "platform/GdiHandles.h"
#include "support/PixelBitmap.h"

namespace {

bool Alive(HGDIOBJ object) { return GetObjectType(object) != 0; }

TEST(GdiHandles, AnOwnedObjectIsDeletedOnceByItsLastOwner) {
    HBRUSH first = CreateSolidBrush(RGB(1, 2, 3));
    HBRUSH second = CreateSolidBrush(RGB(4, 5, 6));
    {
        OwnedBrush held(first);
        OwnedBrush moved = std::move(held);
        EXPECT_FALSE(held);
        EXPECT_EQ(moved.Get(), first);
        moved.Reset(moved.Get());
        EXPECT_TRUE(Alive(first)) << "taking the handle it holds again keeps it";
        OwnedBrush other(second);
        other = std::move(moved);
        EXPECT_FALSE(Alive(second)) << "the object a holder gives up for another goes";
        EXPECT_TRUE(Alive(first));
    }
    EXPECT_FALSE(Alive(first));

    HPEN kept = nullptr;
    {
        OwnedPen pen(CreatePen(PS_SOLID, 1, 0));
        kept = pen.Release();
    }
    EXPECT_TRUE(Alive(kept)) << "a released object is the caller's";
    DeleteObject(kept);
}

TEST(GdiHandles, ADcGetsItsStateAndObjectsBackWhenASpanEndsByAnException) {
    PixelBitmap bitmap(20, 20);
    HDC dc = bitmap.Dc();
    const HGDIOBJ originalPen = GetCurrentObject(dc, OBJ_PEN);
    POINT origin{};
    const OwnedPen pen(CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    try {
        const SavedDc saved(dc);
        SetViewportOrgEx(dc, 5, 7, nullptr);
        IntersectClipRect(dc, 0, 0, 2, 2);
        const SelectionScope selected(dc, pen.Get());
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.Get());
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), originalPen);
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    RECT clip{};
    GetClipBox(dc, &clip);
    EXPECT_EQ(clip.right, 20) << "the clipping is the bitmap's again";

    // A span with nothing to select changes nothing.
    {
        const SelectionScope none(dc, nullptr);
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), originalPen);
}

}  // namespace
