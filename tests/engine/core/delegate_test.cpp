#include "engine/core/delegate.h"

#include <gtest/gtest.h>

#include "engine/core/args.h"

namespace engine {
namespace {

struct Counter : SharedObject {
    virtual void Add(int amount) { total += amount; }
    void Double(int) { total *= 2; }
    int total = 0;
};

struct LoudCounter : Counter {
    void Add(int amount) override { total += 10 * amount; }
};

void Plain(int) {}

TEST(Delegate, IsOwnerlessOnlyAsAClosureWithCapturesAndNoOwner) {
    Counter counter;
    int seen = 0;
    EXPECT_TRUE(Action<int>([&seen](int value) { seen = value; }).IsOwnerless());
    EXPECT_TRUE(Action<int>(std::function<void(int)>(&Plain)).IsOwnerless()) << "it cannot be looked into";
    EXPECT_FALSE(Action<int>([](int) {}).IsOwnerless());
    EXPECT_FALSE(Action<int>(&Plain).IsOwnerless());
    EXPECT_FALSE(Action<int>(&counter, [&seen](int value) { seen = value; }).IsOwnerless());
    EXPECT_FALSE(Action<int>(&counter, &Counter::Add).IsOwnerless());
    EXPECT_FALSE(Action<int>().IsOwnerless());
}

TEST(Event, RemovesTheLastListenerOfThatObjectAndMethod) {
    LoudCounter counter, other;
    Event<int> event;
    event += {&counter, &Counter::Add};
    event += {&counter, &Counter::Double};
    event += {&counter, &Counter::Add};
    event -= {&other, &Counter::Double};
    event -= {&counter, &LoudCounter::Add};
    event(1);
    EXPECT_EQ(counter.total, 20);
}

TEST(Event, AListenerRemovedDuringACallStillHearsIt) {
    Counter counter;
    Event<int> event;
    event += [&](int) { event -= {&counter, &Counter::Add}; };
    event += {&counter, &Counter::Add};
    event(1);
    event(1);
    EXPECT_EQ(counter.total, 1);
}

TEST(Delegate, IsSkippedOnceItsOwnerIsGoneButPinsItWhileRunning) {
    auto counter = MakeShared<Counter>();
    const Ref<Counter> weak = counter.Get();
    int calls = 0;
    const Action<> action(counter.Get(), [&] {
        counter = nullptr;
        weak->Add(++calls);
    });
    action();
    action();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(weak->Add(1), Error);
}

TEST(Args, CastsAreExact) {
    const auto counter = MakeShared<LoudCounter>();
    const Args args{1, "text", counter, counter.Get(), nullptr, Any(Args{2.5f})};
    EXPECT_THROW(args.Get<float>(0), Error);
    EXPECT_THROW(args.Get<std::int64_t>(0), Error);
    EXPECT_THROW(args.Get<Ref<Counter>>(0), Error);
    EXPECT_THROW(args.At(6), Error);
    EXPECT_EQ(args.Get<std::string>(1), "text");
    EXPECT_EQ(args.Get<Shared<Counter>>(2), counter);
    EXPECT_EQ(args.Get<Ref<Counter>>(3), counter.Get());
    EXPECT_FALSE(args.Get<Shared<Counter>>(4));
    EXPECT_EQ(args.Get<Args>(5).At(0).Text(), "2.5");
}

}  // namespace
}  // namespace engine
