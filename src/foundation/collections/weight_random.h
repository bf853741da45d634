#pragma once

#include "foundation/prelude.h"

namespace game {

/// Draws values in proportion to their weights. To draw several different ones, call `ResetWeight` and then
/// `RandomAndExclude` for each.
template <class T>
class WeightRandom {
public:
    int Count() const { return engine::Count(m_values); }

    /// Adds a value or raises its weight. A weight of 0 or less is ignored.
    void AddValue(T v, int weight) {
        if (weight <= 0) return;
        if (const int index = IndexOf(m_values, v); index >= 0) {
            m_weights.at(index) += weight;
        } else {
            m_values.push_back(std::move(v));
            m_weights.push_back(weight);
        }
        m_isNeedReset = true;
    }

    void RemoveValue(const T& v) {
        if (const int index = IndexOf(m_values, v); index >= 0) {
            RemoveAt(m_values, index);
            RemoveAt(m_weights, index);
        }
        m_isNeedReset = true;
    }

    /// Keeps a value out of the draws until the next `ResetWeight`.
    void ReduceWeight(const T& v) {
        if (const int index = IndexOf(m_values, v); index >= 0 && !IsExcluded(index)) {
            for (int i = index; i < engine::Count(m_weightSums); ++i) m_weightSums.at(i) -= m_weights.at(index);
        }
        m_isNeedReset = true;
    }

    /// Brings added, removed and excluded values to bear on the draws.
    void ResetWeight() {
        if (!m_isNeedReset) return;
        m_weightSums.clear();
        int total = 0;
        for (const int weight : m_weights) m_weightSums.push_back(total += weight);
        m_isNeedReset = false;
    }

    T Random(bool resetWeight = true) {
        if (m_values.empty()) throw Error("[WeightRandom] Count <= 0");
        if (resetWeight) ResetWeight();
        const int roll = engine::Random::Range(0, m_weightSums.at(m_weightSums.size() - 1));
        for (int i = 0; i < engine::Count(m_weightSums); ++i) {
            if (m_weightSums.at(i) > roll) return m_values.at(i);
        }
        throw Error("[WeightRandom] Unknow Exception");
    }

    T RandomAndExclude() {
        if (m_weightSums.empty()) throw Error("[WeightRandom] need ResetWeight");
        T drawn = Random(false);
        ReduceWeight(drawn);
        return drawn;
    }

    void Clear() {
        m_values.clear();
        m_weights.clear();
        m_weightSums.clear();
    }

    /// A diagnostic: logs how often each name comes up when `count` different ones are drawn at a time.
    static void __Test1(WeightRandom<std::string>& allNames, int count);

private:
    bool IsExcluded(int index) const {
        return index == 0 ? m_weightSums.at(0) < 1 : m_weightSums.at(index) == m_weightSums.at(index - 1);
    }

    std::vector<T> m_values;
    std::vector<int> m_weights;
    std::vector<int> m_weightSums;  ///< Running totals of the weights; an excluded value adds nothing to them.
    bool m_isNeedReset = false;
};

template <class T>
void WeightRandom<T>::__Test1(WeightRandom<std::string>& allNames, int count) {
    constexpr int kPasses = 10000;
    const int drawsPerPass = std::min(count, allNames.Count());
    OrderedMap<std::string, int> tally;
    allNames.ResetWeight();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int draw = 0; draw < drawsPerPass; ++draw) ++tally[allNames.RandomAndExclude()];
        allNames.ResetWeight();
    }
    std::string report;
    for (const auto& [name, times] : tally) {
        const float share = 100.f * static_cast<float>(times) / static_cast<float>(kPasses * drawsPerPass);
        report += Format("{0}\t\t{1}\t{2}%\n", name, times, share);
    }
    Log::Info(report);
}

}  // namespace game
