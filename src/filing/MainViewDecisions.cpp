#include "filing/MainViewDecisions.h"

namespace {

int Offset(int panelExtent, int pictureExtent) {
    const int room = panelExtent - pictureExtent - MainViewDecisions::kMargin;
    return room < 0 ? 0 : room / 2;
}

}  // namespace

POINT MainViewDecisions::PicturePlace(SIZE panel, SIZE picture) const {
    return POINT{Offset(panel.cx, picture.cx), Offset(panel.cy, picture.cy)};
}
