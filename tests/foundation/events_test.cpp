/*
 * Checks the event bus: order of calls, changes during a broadcast, matching of argument types,
 * one-time listeners and the lifetime of owners. Most tests register listeners under one key,
 * broadcast, and compare the text that the listeners gathered in ear. A listener that throws is
 * recorded as a fault and does not end the broadcast, so tests that provoke one also take the
 * faults.
 */
#include "foundation/events/event_center.h"
#include "foundation/events/event_component.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

constexpr MyEventType kKey = MyEventType::NewDay;

struct Animal : Component {};
struct Dog : Animal {};

// Writes every call down in heard, so one string shows who ran and in what order. Throw leaves no
// mark there and shows up only as a fault.
struct Ear : Tracked {
    void A() { heard += "A"; }
    void B() { heard += "B"; }
    void Number(int value) { heard += ToText(value); }
    void Throw() { throw Error("deaf"); }
    std::string heard;
};

// Global because a plain function has no object or capture to count in; the test that uses it sets
// it to 0 first.
int plainCalls = 0;
void CountPlainCall() { ++plainCalls; }

class Events : public engine::testing::EngineFixture {
protected:
    Ear ear;
};

TEST_F(Events, ListenersRunInOrderPastOneThatThrowsAndTheLastEqualOneIsRemoved) {
    for (const auto method : {&Ear::A, &Ear::Throw, &Ear::B, &Ear::A}) EventCenter::Addlistener(kKey, &ear, method);
    EventCenter::Broadcast(kKey);
    // A is registered twice and the later entry goes, so the rounds give ABA and then AB. Removing
    // the first would give BA.
    EventCenter::Removelistener(kKey, &ear, &Ear::A);
    EventCenter::Broadcast(kKey);
    EXPECT_EQ(ear.heard, "ABAAB");
    EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(Events, ChangesDuringABroadcastCountFromTheNext) {
    // The listener removed here is still called in this broadcast, and the one added is not called
    // until the next.
    EventCenter::AddlistenerOnce(kKey, this, [&] {
        EventCenter::Removelistener(kKey, &ear, &Ear::A);
        EventCenter::Addlistener(kKey, &ear, &Ear::B);
    });
    EventCenter::Addlistener(kKey, &ear, &Ear::A);
    EventCenter::Broadcast(kKey);
    EXPECT_EQ(ear.heard, "A");
    EventCenter::Broadcast(kKey);
    EXPECT_EQ(ear.heard, "AB");
}

TEST_F(Events, AKeyHasOneSignatureWhileItHasListeners) {
    EventCenter::Addlistener(kKey, &ear, &Ear::Number);
    EXPECT_THROW(EventCenter::Addlistener(kKey, &ear, &Ear::A), Error);
    EXPECT_THROW(EventCenter::Removelistener(kKey, &ear, &Ear::A), Error);
    // A 64-bit number is not converted to the int that the listener takes: the broadcast is logged
    // and nobody is called.
    EventCenter::Broadcast(kKey, std::int64_t{1});
    EXPECT_TRUE(Logged("广播事件错误：事件NewDay对应的委托具有不同的类型,应是(int)"));
    EventCenter::Broadcast(kKey, 2);

    // Once the last listener has left, the key has no signature, so removing an absent method of
    // another type is harmless and a new type may be registered.
    EventCenter::Removelistener(kKey, &ear, &Ear::Number);
    EventCenter::Removelistener(kKey, &ear, &Ear::A);
    EventCenter::Addlistener(kKey, &ear, &Ear::A);
    EventCenter::Broadcast(kKey);
    EXPECT_EQ(ear.heard, "2A");
}

TEST_F(Events, AnEmptyCallbackLeavesAnEmptyEntry) {
    // The empty callback still occupies the key, so broadcasting logs an error and a removal
    // throws, unlike on a key that has no entry.
    EventCenter::Addlistener(kKey, Action<>());
    EventCenter::Broadcast(kKey);
    EXPECT_TRUE(Logged("广播事件错误"));
    EXPECT_THROW(EventCenter::Removelistener(kKey, &ear, &Ear::A), Error);
}

TEST_F(Events, TextsAndHandlesReachListenersAsTheTypesThatTheyTake) {
    const Ref<Dog> dog = SceneObject::Create("Rex")->AddComponent<Dog>();
    EventCenter::Addlistener(kKey, this, [&](const std::string& says, Ref<Animal> who, Vec3 at, bool) {
        ear.heard += Format("{0} {1} {2};", who ? who->Object()->Name() : "nobody", says, at.x);
    });
    // The literal arrives as a string and the raw Dog pointer as a handle to its base type. An
    // empty handle arrives empty, so the listener has to test it.
    EventCenter::Broadcast(kKey, "barks", dog.Get(), kRight, true);
    EventCenter::Broadcast(kKey, std::string("sits"), Ref<Dog>(), kUp, false);
    EXPECT_EQ(ear.heard, "Rex barks 1;nobody sits 0;");
}

// Without a payload the one-time listener is gone even though it threw. With one it stays after
// throwing on 1, is called again with 2 and then leaves, so 3 is not heard.
TEST_F(Events, AOnceListenerThatThrowsStaysOnlyIfItTakesAPayload) {
    EventCenter::AddlistenerOnce(kKey, &ear, &Ear::Throw);
    EventCenter::AddlistenerOnce(MyEventType::UserXP, this, [&](int value) {
        ear.Number(value);
        if (value == 1) ear.Throw();
    });
    for (const int value : {1, 2, 3}) {
        EventCenter::Broadcast(kKey);
        EventCenter::Broadcast(MyEventType::UserXP, value);
    }
    EXPECT_EQ(ear.heard, "12");
    EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(Events, AListenerWhoseOwnerIsGoneIsDropped) {
    auto doomed = std::make_unique<Ear>();
    // The first listener destroys the second one's owner in mid-broadcast. Unlike a removal, this
    // takes effect at once, although the second closure touches only ear, which is still alive.
    EventCenter::Addlistener(kKey, this, [&] { doomed.reset(); });
    EventCenter::Addlistener(kKey, doomed.get(), [&] { ear.A(); });
    EventCenter::Broadcast(kKey);
    EXPECT_EQ(ear.heard, "");
}

// A closure with captures must have an owner, even when it is wrapped in an Action. Plain
// functions and lambdas without captures need none, and those two make up the count of 2.
TEST_F(Events, TheBusRefusesAClosureWithCapturesThatNoOwnerEnds) {
    int heard = 0;
    EXPECT_THROW(EventCenter::Addlistener(kKey, [&heard] { ++heard; }), Error);
    EXPECT_THROW(EventCenter::AddlistenerOnce(kKey, Action<>([&heard] { ++heard; })), Error);
    plainCalls = 0;
    EventCenter::Addlistener(kKey, &ear, [&heard] { ++heard; });
    EventCenter::Addlistener(kKey, &CountPlainCall);
    EventCenter::AddlistenerOnce(kKey, [] { ++plainCalls; });
    EventCenter::Broadcast(kKey);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(plainCalls, 2);
}

TEST_F(Events, ABusOfOnesOwnKeepsItsKeysApart) {
    EventComponent<std::string> bus;
    bus.Addlistener("score", &ear, &Ear::Number);
    bus.Broadcast("score", 7);
    bus.Broadcast("other", 8);
    // After this removal the 9 is not heard, and the 8 went to a key without listeners, so only 7
    // remains.
    bus.Removelistener("score", &ear, &Ear::Number);
    bus.Broadcast("score", 9);
    EXPECT_EQ(ear.heard, "7");
}

TEST(EventKeys, KeepTheNumbersThatLevelDataStores) {
    EXPECT_EQ(EnumValues<MyEventType>().size(), 114u);
    // Two names can stand for one value, and a number given as text is read as the value itself. A
    // value without a name is printed as its number.
    EXPECT_EQ(ParseEnum<MyEventType>("ChangeGameMode"), MyEventType::GuideStartIndex);
    EXPECT_EQ(ParseEnum<MyEventType>("116"), MyEventType::ChapterAssetDownload);
    EXPECT_EQ(EnumName(MyEventType{42}), "42");
}

}  // namespace
}  // namespace game
