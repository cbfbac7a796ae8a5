// The jumps of the daily tasks' go buttons: a quest's keyword leads to the
// feature where the quest is done (a main scene, a feature window, or the
// money-tree harvest itself). It jumps only while active, which the daily
// task window's mediator makes it from opening to closing.
#pragma once

#include <any>
#include <string>

namespace view {

class FunctionGuide {
public:
    static FunctionGuide& instance();
    // Inactive, listening to nothing: the state of a fresh process.
    static void reset();

    FunctionGuide(const FunctionGuide&) = delete;
    FunctionGuide& operator=(const FunctionGuide&) = delete;

    // Allows the jumps and follows the adventure init reply.
    void active();
    // Forbids them again and stops following it.
    void deActive();
    bool activeFlag() const { return _activeFlag; }

    // The jump of the keyword (compared case-sensitively): "maoxian",
    // "leitai", "qiyu", "tree", "fuli", "xuanxiu", "zhuanbeiQianghua",
    // "boss", "monvta"; any other text does nothing, and so does every call
    // while inactive. A scene jump inside may deactivate the guide; the
    // keyword's remaining steps still run. The second argument is not read.
    void guide(const std::string& type, const std::any& param = {});

private:
    FunctionGuide() = default;
    void onMessage(const std::string& handler);

    bool _activeFlag = false;
};

}  // namespace view
