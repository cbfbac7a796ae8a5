// The skill compose's mediator: takes the kinds to compose once, fills the
// pages and the strip and keeps them on the same index, runs the skill
// model's check on a page's compose button and sends the compose. The reply
// stops the window's input, plays its compose clip for a second, then flies
// the new skill's icon to home's skill drawer (while home is the open main
// scene) and closes the window; a plunder started from it closes it too.
// Closing stops only this window's clip, without its completion.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/Geometry.h"

namespace rt {
class Event;
}
namespace core {
class McAnimate;
}
namespace models {
class ItemModel;
class SkillModel;
}  // namespace models

namespace view {

class SkillHechengWindow;

class MDI_SkillHecheng : public lightmvc::Mediator {
public:
    static constexpr int MovieMs = 1000;

    static void declareInjections(lightmvc::InjectDecl<MDI_SkillHecheng>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    SkillHechengWindow* view = nullptr;
    models::ItemModel* itemModel = nullptr;
    models::SkillModel* skillModel = nullptr;

    // The page last reported as selected.
    int currentIndex() const { return current_; }
    const std::shared_ptr<core::McAnimate>& movie() const { return movie_; }

private:
    void onClose(rt::Event& event);
    void onPage(rt::Event& event);
    void onStrip(rt::Event& event);
    void onHecheng(rt::Event& event);
    void onMessage(const std::string& handler);
    void onMovieEnd(const rt::Rectangle& from, const std::optional<rt::Rectangle>& to);
    void stopMovie();

    int current_ = 0;
    bool syncing_ = false;
    std::shared_ptr<core::McAnimate> movie_;
};

}  // namespace view
