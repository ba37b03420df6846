/*
 * Talks to the driver as an outside program would, with one command per line and one JSON answer
 * per line, and compares the answers word for word. Sampler is a tiny application whose single
 * screen gives the driver a picture, a text, a skeleton, sounds and Java calls to report.
 * answersTo() runs a whole list of commands in one session, and expectDialogue() builds on it for
 * sessions in which every command succeeds.
 */
#include "harness/Driver.h"

#include <sstream>

#include "app/Common.h"
#include "engine/Skeleton.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

// A screen with one of everything that the driver reports.
class Sampler : public EmptyApplication {
public:
    Sampler() : EmptyApplication({200, 100}) {}

    bool onLaunch() override {
        EmptyApplication::onLaunch();
        // One click sets off all that the dialogue below expects: a fade that runs for a second, a
        // sound, music, and a Java call whose argument is the result of another.
        const auto button = MenuItemImage::create("box.png", "box.png", [](MenuItemImage& sender) {
            sender.runAction(fadeOut(1));
            Common::playEffectSound("audio/button.mp3");
            Common::playBackGroundSound("audio/gameplay.mp3", true);
            Common::setNotification(Common::getElapsedTime());
        });
        // The picture is 20x10 and centred here, hence the reported box from (40, 35).
        button->setPosition({50, 40});
        const auto scene = Scene::create(Menu::create(button));
        scene->addChild(Label::create("", "GROBOLD.ttf", 10));
        scene->addChild(Skeleton::create("bare"))->setAnimation("", true);
        director().replaceScene(scene);
        return true;
    }
};

class Driver : public GameTest {
protected:
    Driver() : GameTest(std::make_unique<Sampler>()) {
        // These files must exist before the launch, since onLaunch() loads them.
        platform::Bitmap(20, 10, WHITE).saveAsPng(temporaryFolder() / "box.png");
        writeAsset("bare.atlas", "page box.png 20 10");
        writeAsset("bare.json", R"({"bones": [], "slots": [], "animations": [{"name": "idle", "length": 1}]})");
    }

    Strings answersTo(const Strings& commands) {
        std::stringstream input, output;
        for (const std::string& command : commands) input << command << '\n';
        // Both output streams are the same one, so anything written besides the answers would show
        // up as an extra line.
        drive(*this, input, output, output);
        Strings lines;
        for (std::string line; std::getline(output, line);) lines.push_back(line);
        return lines;
    }

    void expectDialogue(const std::vector<std::pair<std::string, std::string>>& dialogue) {
        Strings commands, expected;
        for (const auto& [command, fields] : dialogue) {
            commands.push_back(command);
            // The fields are raw JSON without braces. An empty string stands for a bare
            // {"ok":true}.
            expected.push_back(R"({"ok":true)" + (fields.empty() ? "" : "," + fields) + "}");
        }
        EXPECT_EQ(answersTo(commands), expected);
    }
};

TEST_F(Driver, StoresEachKindOfValue) {
    // The same key takes a new kind of value each time, and the answer must keep the kind: numbers
    // and false come back without quotes, text with them.
    expectDialogue({{"get a", R"("value":null)"},
                    {"set a -2", ""},
                    {"get a", R"("value":-2)"},
                    {"set a 0.5", ""},
                    {"get a", R"("value":0.5)"},
                    {"set a false", ""},
                    {"get a", R"("value":false)"},
                    {R"(set a "two words")", ""},
                    {"get a", R"("value":"two words")"}});
}

TEST_F(Driver, TouchesWaitsAndReports) {
    const std::string shotFile = temporaryFolder() / "a shot.png";
    // The finger goes down at 45 and up at 55.5, both within the button's 40 to 60, so it counts
    // as a click. Half a second into the fade the opacity is 127, half of 255 rounded down. The 3
    // given to getElapsedTime returns as the argument of setNotification, and a second "events" is
    // empty because the first one took them all.
    expectDialogue({
        {"java getElapsedTime 3", ""},
        {"launch", R"("size":[200,100])"},
        {"down 45 40", ""},
        {"move 55.5 40", ""},
        {"up 55.5 40", ""},
        {"wait 0.5", ""},
        {"see", R"("nodes":[{"image":"box.png","at":[50.0,40.0],"box":[40.0,35.0,20.0,10.0],"opacity":127},)"
                R"({"text":"","at":[0.0,0.0],"box":[0.0,-5.5,0.0,11.0],"opacity":255},)"
                R"({"skeleton":"bare","animation":"idle","at":[0.0,0.0],"box":[0.0,0.0,0.0,0.0],"opacity":255}])"},
        {"reward survey 5", ""},
        {"events", R"("events":[["sound","button.mp3"],["music","gameplay.mp3"],["java","getElapsedTime"],)"
                   R"(["java","setNotification",3],["box","Thanks for taking the survey.We have just added 5 gold )"
                   R"(to your balance !","Bonus gold earned!"]])"},
        {"events", R"("events":[])"},
        {"shot " + shotFile, ""},
    });
    // The shot is measured in pixels of the frame, not in the 200 units of the design.
    EXPECT_EQ(platform::Bitmap::load(shotFile).width(), 1136);
}

TEST_F(Driver, AnswersABadCommandWithAnErrorAndCarriesOn) {
    const Strings bad{"",      "jump",    "launch",       "down 1",        "up x y",          "wait -1",
                      "set a", "set a [", "set a [1, 2]", "reward gift 1", "assets /nowhere", "shot /nowhere/a.png"};
    // Before the launch there is nothing to see, so even this valid command must fail. The launch
    // at index 1 is the only one to succeed, and the second launch among the bad ones is refused.
    Strings commands{"see", "launch"};
    commands.insert(commands.end(), bad.begin(), bad.end());
    const Strings answers = answersTo(commands);
    // One answer for each command shows that no error ended the session or went unanswered.
    ASSERT_EQ(answers.size(), commands.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].starts_with(R"({"ok":false,"error":")"), i != 1) << commands[i];
    }
}

TEST_F(Driver, EveryRunDrawsTheNumbersOfAFreshProcess) {
    for (int run = 0; run < 2; ++run) {
        // The first two numbers of the C library's generator when nobody has seeded it. Getting
        // them again after shutDown() shows that a run does not depend on how many numbers the run
        // before it drew.
        EXPECT_EQ(lrand48(), 0);
        EXPECT_EQ(lrand48(), 2116118);
        shutDown();
    }
}

}  // namespace
}  // namespace qdr
