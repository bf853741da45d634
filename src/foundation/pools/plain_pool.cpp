/*
 * Exercises `PlainPool` with batches of 100 objects and logs the idle count and the list size
 * after each step.
 */
#include "foundation/pools/plain_pool.h"

namespace game {

namespace {

struct Sample : IPoolAble {
    void Release() override {}
    void Reset() {}
};

}  // namespace

void RunPlainPoolDiagnostic() {
    constexpr int kBatch = 100;
    PlainPool<Sample> pool;
    std::vector<Shared<Sample>> list;

    const auto report = [&] {
        Log::Info(Format("[ObjectPool] pool count:{0}", pool.Count()));
        Log::Info(Format("[ObjectPool] list count:{0}", Count(list)));
    };
    const auto createBatch = [&] {
        for (int i = 0; i < kBatch; ++i) list.push_back(pool.Create());
    };

    createBatch();
    // Logs 0 idle and 100 listed, as the empty pool had to make each object.
    report();
    // The list keeps its pointers to these 50, so the next report shows 50 idle and still 100
    // listed.
    for (int i = 0; i < kBatch / 2; ++i) pool.Release(list.at(i));
    report();
    // Reuses the 50 idle objects and makes 50 new ones, which leaves 0 idle and 200 listed.
    createBatch();
    report();
    // The 50 reused objects are listed twice, and their second release adds nothing, so 150 end up
    // idle.
    for (const Shared<Sample>& sample : list) pool.Release(sample);
    list.clear();
    report();
}

}  // namespace game
