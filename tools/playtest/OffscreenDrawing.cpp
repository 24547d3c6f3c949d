#include "playtest/OffscreenDrawing.h"

#include <malloc.h>

#include "app/GamePicture.h"
#include "engine/render/gl/OffscreenContext.h"

namespace playtest {

namespace {

/// Mesa's software rasteriser frees and takes back memory on every frame unless the heap is kept large.
constexpr int kTrimThreshold = 1 << 30;
constexpr int kTopPad = 64 << 20;

}  // namespace

std::unique_ptr<OffscreenDrawing> OffscreenDrawing::Open(std::string& why) {
    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(&why);
    if (!context) return nullptr;
    // Without a window there is no telling the software renderer apart, and the setting costs a hardware one little.
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kTopPad);
    return std::unique_ptr<OffscreenDrawing>(new OffscreenDrawing(std::move(context)));
}

OffscreenDrawing::OffscreenDrawing(std::unique_ptr<engine::OffscreenContext> context)
    : context(std::move(context)), picture(std::make_unique<app::GamePicture>()) {}

OffscreenDrawing::~OffscreenDrawing() { picture.reset(); }

void OffscreenDrawing::Draw(engine::Vec2 size) { picture->Draw(size); }

void OffscreenDrawing::PaceSamples(bool on) { picture->PaceSamples(on); }

bool OffscreenDrawing::Save(const std::filesystem::path& file, engine::Vec2 size) { return picture->Save(file, size); }

int OffscreenDrawing::DrawCalls() const { return picture->DrawCalls(); }

int OffscreenDrawing::Triangles() const { return picture->Triangles(); }

}  // namespace playtest
