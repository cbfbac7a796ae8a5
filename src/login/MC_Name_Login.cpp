/*
 * Lets a new player type a name or draw one, checks it for banned words and passes it to
 * AccountControl. A drawn name is joined from three columns of the name table, whose usable
 * lengths are counted once and kept in NameMaxNumDic. Both buttons reach the same field, so a
 * drawn name takes the same way out as a typed one.
 */
#include "login/MC_Name_Login.h"

#include "core/Music.h"
#include "core/QorEvent.h"
#include "global/Util.h"
#include "login/AccountControl.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/InputField.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemRules.h"

namespace login {

namespace {
using xmldata::XMLDataManager;

// A column other than 1 and 2 reads the third part.
std::string nameEntry(const xmldata::Node_name& row, int column) {
    switch (column) {
        case 1:
            return row.name1;
        case 2:
            return row.name2;
        default:
            return row.name3;
    }
}

// The entry of that column in the row of that id; empty without such a row.
std::string getRandomValueByIndex(int id, int column) {
    const auto row = XMLDataManager::getNameById(id);
    return row ? nameEntry(*row, column) : std::string();
}
}  // namespace

// The sound belongs to construction, not to the moment the screen is shown.
MC_Name_Login::MC_Name_Login() {
    core::Music::playFX(core::Music::FX_Nvpu);
}

MC_Name_Login::~MC_Name_Login() = default;

void MC_Name_Login::initModule() {
    _btn_jinru = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_jinru"));
    _btn_suiji = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_suiji"));
    _fnt_shuru =
        std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*m_mc, "fnt_shuru"), MAX_NAME_CHARS);
}

void MC_Name_Login::registerEvent() {
    addTargetEvent(*_btn_jinru, core::QorEvent::BUTTON_CLICK, &MC_Name_Login::onJinru);
    addTargetEvent(*_btn_suiji, core::QorEvent::BUTTON_CLICK, &MC_Name_Login::onSuiji);
}

// Counts from the top and stops at the first gap: entries "A", "B", "", "D" give 2, and "D" is
// never drawn. A result of 0 is not taken as kept, so the rows are counted again at the next call.
int MC_Name_Login::getMaxRandomValueByNameIndex(int column) {
    int& kept = NameMaxNumDic[column];
    if (kept != 0) return kept;
    const auto& rows = *XMLDataManager::Node_nameArray;
    int n = 0;
    while (n < static_cast<int>(rows.size()) &&
           !nameEntry(*rows[static_cast<std::size_t>(n)], column).empty())
        ++n;
    kept = n;
    return kept;
}

// The first and last parts are drawn only from their column's filled run, the middle from all
// rows. Each number drawn is looked up as a row id, so an id without a row adds nothing to the
// name.
std::string MC_Name_Login::randomName() {
    const int first = xmldata::drawRowNumber(rt::Random::real(), getMaxRandomValueByNameIndex(1));
    std::string name = getRandomValueByIndex(first, 1);
    const int all = static_cast<int>(XMLDataManager::Node_nameArray->size());
    const std::string middle = getRandomValueByIndex(xmldata::drawRowNumber(rt::Random::real(), all), 2);
    if (middle != NO_MIDDLE) name += middle;
    const int last = xmldata::drawRowNumber(rt::Random::real(), getMaxRandomValueByNameIndex(3));
    return name + getRandomValueByIndex(last, 3);
}

void MC_Name_Login::genRandomName() {
    _fnt_shuru->setText(randomName());
}

void MC_Name_Login::onSuiji(core::QorEvent&) {
    genRandomName();
}

// An untouched field is filled first, so the check below also covers drawn names. A refused name
// stays in the field for the player to change.
void MC_Name_Login::onJinru(core::QorEvent&) {
    if (!_fnt_shuru->isInputed()) genRandomName();
    const std::string name = _fnt_shuru->text();
    if (ui::CheckBanWords::isBad(name)) return global::Util::flow(BANNED);
    AccountControl::getInstance().nameGame(name);
}

void MC_Name_Login::destory() {
    for (const auto& button : {_btn_jinru, _btn_suiji})
        if (button) button->destory();
    if (_fnt_shuru) _fnt_shuru->destory();
    _btn_jinru.reset();
    _btn_suiji.reset();
    _fnt_shuru.reset();
    ui::Base_Mc::destory();
}

}  // namespace login
