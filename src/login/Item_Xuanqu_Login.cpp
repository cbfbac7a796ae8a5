/*
 * Fills two placeholders of a list row with server views made anew for each row of data.
 * initModule wraps the placeholders, setShow builds a view for each key present, and dropServers
 * empties both sides before a refill and at teardown.
 */
#include "login/Item_Xuanqu_Login.h"

#include "login/MC_Server.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"

namespace login {

Item_Xuanqu_Login::Item_Xuanqu_Login() = default;
Item_Xuanqu_Login::~Item_Xuanqu_Login() = default;

ui::GridItemClass Item_Xuanqu_Login::gridClass() {
    return {"Item_Xuanqu_Login",
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_Xuanqu_Login>()); }};
}

void Item_Xuanqu_Login::initModule() {
    _pos_1 = ui::Position::wrap(*ui::artChild(*m_mc, "pos_1"));
    _pos_2 = ui::Position::wrap(*ui::artChild(*m_mc, "pos_2"));
}

void Item_Xuanqu_Login::loadData(const std::any& row) {
    setData(row);
}

void Item_Xuanqu_Login::setShow() {
    dropServers();
    const auto* row = std::any_cast<Row>(&m_data);
    // The pointer form of any_cast gives null for empty data or another type, so such a row stays
    // blank instead of throwing.
    if (!row || !_pos_1) return;
    auto show = [](const Row& r, const std::string& key, ui::Position& place,
                   std::shared_ptr<MC_Server>& slot) {
        const auto it = r.find(key);
        // A row holding only "1" leaves server2_ null, because dropServers has already reset it.
        if (it == r.end()) return;
        slot = ui::newView<MC_Server>();
        slot->setData(it->second);
        place.fillWithObject(slot);
    };
    show(*row, LEFT, *_pos_1, server1_);
    show(*row, RIGHT, *_pos_2, server2_);
}

void Item_Xuanqu_Login::dropServers() {
    if (server1_) server1_->destory();
    if (server2_) server2_->destory();
    if (_pos_1) _pos_1->destory();
    if (_pos_2) _pos_2->destory();
    server1_.reset();
    server2_.reset();
}

void Item_Xuanqu_Login::destory() {
    // Must precede the resets below, since dropServers still empties the placeholders through
    // them.
    dropServers();
    _pos_1.reset();
    _pos_2.reset();
    ui::Base_Item::destory();
}

}  // namespace login
