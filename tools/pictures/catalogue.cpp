/*
 * Lists every picture file of the board. allBoardPictures calls each picture maker in turn, and
 * the Files helper used for each result decides its folder and whether it is outlined. Every call
 * renders all pictures afresh; nothing is kept between calls.
 */
#include "catalogue.h"

#include "buildings.h"
#include "castle.h"
#include "decorations.h"
#include "ground.h"
#include "nature.h"
#include "palette.h"
#include "walkers.h"

namespace pictures {

namespace {

// shared and opaque both write slot/<k>.png and differ only in the outlined flag; tileOnly and
// maskOnly write to the tile and mask folders, unoutlined.
struct Files {
    std::vector<PictureFile> list;
    void shared(int slot, Image image) { list.push_back({"slot/" + std::to_string(slot) + ".png", std::move(image), true}); }
    void opaque(int slot, Image image) { list.push_back({"slot/" + std::to_string(slot) + ".png", std::move(image), false}); }
    void tileOnly(int slot, Image image) { list.push_back({"tile/" + std::to_string(slot) + ".png", std::move(image), false}); }
    void maskOnly(int slot, Image image) { list.push_back({"mask/" + std::to_string(slot) + ".png", std::move(image), false}); }
    // The slot numbers go in the order anchor, right, left, front, the order of Quad's members:
    // the house's anchor is slot 19 and its front slot 34.
    void quad(int anchor, int right, int left, int front, Quad q) {
        shared(anchor, std::move(q.anchor));
        shared(right, std::move(q.right));
        shared(left, std::move(q.left));
        shared(front, std::move(q.front));
    }
};

}  // namespace

std::vector<PictureFile> allBoardPictures() {
    Files f;
    f.shared(0, grassPicture(GrassLook::Plain));
    f.shared(28, grassPicture(GrassLook::Tufted));
    f.shared(29, grassPicture(GrassLook::Lush));
    f.shared(20, blackPicture());
    f.shared(1, straightRoadPicture(false));
    f.shared(2, straightRoadPicture(true));
    f.shared(37, junctionPicture());
    f.shared(49, bendPicture(Bend::BackAndLeft));
    f.shared(50, bendPicture(Bend::BackAndRight));
    f.shared(51, bendPicture(Bend::LeftAndFront));
    f.shared(52, bendPicture(Bend::RightAndFront));
    f.shared(13, fieldPicture(FieldStage::Ploughed));
    f.shared(54, fieldPicture(FieldStage::Green));
    f.shared(55, fieldPicture(FieldStage::Ripe));
    f.shared(16, overlayPicture(palette::kOverlayBlue));
    f.shared(17, overlayPicture(palette::kOverlayRed));
    f.shared(58, overlayPicture(palette::kOverlayGrey));
    f.shared(27, forestPicture());
    f.shared(63, treePicture());

    f.shared(4, tentPicture());
    f.quad(19, 35, 33, 34, housePictures());
    f.quad(3, 5, 6, 7, apartmentPictures());
    f.quad(8, 9, 10, 11, marketPictures());
    f.quad(25, 31, 26, 30, schoolPictures());
    f.quad(44, 46, 45, 47, tavernPictures());
    f.quad(14, 32, 18, 15, churchPictures());
    f.shared(12, doctorPicture());
    f.shared(59, castleWallPicture(true));
    f.shared(60, castleWallPicture(false));
    f.shared(61, castleTowerPicture());

    f.tileOnly(22, walkerFrame(Heading::AlongYBack, Stride::Passing));
    f.tileOnly(23, walkerFrame(Heading::AlongYBack, Stride::LeftForward));
    f.tileOnly(24, walkerFrame(Heading::AlongYBack, Stride::RightForward));
    f.tileOnly(39, walkerFrame(Heading::AlongYFront, Stride::Passing));
    f.tileOnly(38, walkerFrame(Heading::AlongYFront, Stride::LeftForward));
    f.tileOnly(40, walkerFrame(Heading::AlongXFront, Stride::LeftForward));
    f.tileOnly(41, walkerFrame(Heading::AlongXFront, Stride::Passing));
    f.tileOnly(36, walkerFrame(Heading::AlongXFront, Stride::RightForward));
    f.tileOnly(43, walkerFrame(Heading::AlongXBack, Stride::Passing));
    f.tileOnly(42, walkerFrame(Heading::AlongXBack, Stride::LeftForward));
    // The road patches are the only slot pictures written opaque rather than with their outline as
    // alpha.
    f.opaque(56, roadPatch(false));
    f.opaque(57, roadPatch(true));

    // Pictures in tile or mask alone let one slot number serve the two arrays with different
    // pictures: slot 22 is a walker frame in tile and the harbour in mask, and slots 48 and 53
    // each hold two decorations.
    f.maskOnly(48, hillsDecoration());
    f.tileOnly(48, riverDecoration());
    f.maskOnly(22, harbourDecoration());
    f.tileOnly(53, riverMouthDecoration());
    f.maskOnly(53, seaDecoration());
    f.tileOnly(62, castleDecoration());
    return f.list;
}

}  // namespace pictures
