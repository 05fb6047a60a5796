/*
 * Fills the level select screen: it wraps each level clip in a LevelButton, opens those the player
 * has reached, lights the medals held and starts the cache job. The clips are found by name
 * prefix, and the number inside the name ties a clip to its level or medal. A click on a level
 * button comes back through one shared listener, which reads the level from the button that sent
 * it.
 */
#include "game/screens/LevelSelectScreen.h"

#include <algorithm>
#include <cctype>

#include "common/errors/ContractErrors.h"
#include "common/utils/NumberReader.h"
#include "game/effects/CircleMaskInEffect.h"
#include "game/shell/Navigation.h"
#include "game/ui/UIUtil.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"

namespace boltreef::game::screens {

using platform::display::AnimatedClip;
using platform::display::DisplayContainer;

int LevelSelectScreen::levelNumberOf(const std::string& name) {
    // "btnLevel12" gives "12"; "btnLevel3_7" would give 3, since the second search stops at the
    // first character that is not a digit.
    auto first = std::find_if(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    auto last = std::find_if(first, name.end(), [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    auto number = common::utils::NumberReader::readInt(std::string(first, last));
    // Covers both a name without digits and a run of digits that does not read as an int.
    if (first == last || !number) throw common::errors::GameError("A level button without a number: " + name);
    return *number;
}

void LevelSelectScreen::prepare() {
    prepareBackground("mcBack");
    prepareButton("btnMainMenu", [] { shell::Navigation::gotoMainMenu(); });

    auto preview = partAs<AnimatedClip>("mcMedalPreview");
    for (const char* name : MEDAL_BUTTONS) {
        // The button's name doubles as the frame label in the preview clip, so a new medal button
        // needs a frame labelled the same. The handler keeps its own copy of the string.
        const std::string label = name;
        // The pointer over a medal button: its preview, with the medal sound.
        part(name)->addEventListener(platform::display::Event::POINTER_OVER,
                                     platform::display::EventListener([this, preview, label](platform::display::Event&) {
                                         app().sound().play(media::Sounds::medal);
                                         preview->gotoAndStop(label);
                                     }).guardedBy(lifetime()));
    }
    prepareLevelButtons();
    showMedals();
    // LocationScreen waits for this same job before it builds a level, so starting it here can
    // shorten that wait.
    app().prepareCacheCommand().execute();
    preview->setVisible(true);
    preview->gotoAndStop(1);
    if (withEffect_) effects::CircleMaskInEffect::create(content())->execute();
}

void LevelSelectScreen::prepareLevelButtons() {
    data::AppData& data = appData();
    // If the constant is 4, an active level of 2 still opens levels 1 to 4, and an active level of
    // 9 opens 1 to 9.
    const int opened = std::max(data.activeLevelNum(), data::AppData::OPENED_LEVELS_COUNT);
    for (const auto& child : content()->children()) {
        if (child->name().rfind("btnLevel", 0) != 0) continue;
        auto clip = std::dynamic_pointer_cast<AnimatedClip>(child);
        if (!clip) continue;
        const int number = levelNumberOf(child->name());
        // The button binds listeners to its own address, so it is held by pointer and does not
        // move when the vector grows.
        auto button = std::make_unique<LevelButton>(clip, data.getLevelInfo(number));
        button->setEnabled(number <= opened);
        button->clickEvent().addListener(levelClickListener_);
        levelButtons_.push_back(std::move(button));
    }
}

void LevelSelectScreen::showMedals() {
    // A lower number is a better medal and 0 means none: with 2, clips 2 and 3 stop on frame 1 and
    // clip 1 on frame 2; with 0 all of them stop on frame 2.
    const int medal = appData().getMedalNum();
    auto medals = partAs<DisplayContainer>("mcMedals");
    for (const auto& child : medals->children()) {
        if (child->name().rfind("mcMedal", 0) != 0) continue;
        auto clip = std::dynamic_pointer_cast<AnimatedClip>(child);
        if (!clip) continue;
        const int number = levelNumberOf(child->name());
        // Holding gold lights all three, silver lights silver and bronze, bronze lights bronze.
        clip->gotoAndStop(medal > 0 && number >= medal ? 1 : 2);
    }
    // How far the player is on the way to the medals.
    ui::UIUtil::initTextField(*partAs<platform::display::TextField>("txtPerfect"),
                              std::to_string(appData().getPerfectLevelsCount()) + " of " +
                                  std::to_string(appData().levelRepo().levelsCount()) + " levels");
}

// Taps on a locked level do not arrive here, because LevelButton turns the mouse off on its clip.
void LevelSelectScreen::onLevelClick(LevelButton& button) {
    app().sound().play(media::Sounds::button);
    shell::Navigation::playOurLevel(button.levelInfo().levelNum);
}

void LevelSelectScreen::doBackAction() { shell::Navigation::gotoMainMenu(); }

}  // namespace boltreef::game::screens
