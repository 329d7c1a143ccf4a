#pragma once
// A map from a key to a set of values. A key is present only while its set
// holds a value: the operation that empties a set removes its key. Sets keep
// their values in insertion order, so walking one is reproducible.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace UniButton {

template <class TKey, class TValue> class MultiValueDictionary {
public:
    // A set with insertion order; values are unique by ==.
    class ValueSet {
    public:
        bool Add(const TValue& value) {
            if (Contains(value))
                return false;
            values.push_back(value);
            return true;
        }
        bool Remove(const TValue& value) {
            auto it = std::find(values.begin(), values.end(), value);
            if (it == values.end())
                return false;
            values.erase(it);
            return true;
        }
        int RemoveWhere(const std::function<bool(const TValue&)>& predicate) {
            return static_cast<int>(std::erase_if(values, predicate));
        }
        bool Contains(const TValue& value) const {
            return std::find(values.begin(), values.end(), value) != values.end();
        }
        void Clear() { values.clear(); }
        int Count() const { return static_cast<int>(values.size()); }
        auto begin() const { return values.begin(); }
        auto end() const { return values.end(); }
        const std::vector<TValue>& Values() const { return values; }

    private:
        std::vector<TValue> values;
    };
    using SetPtr = std::shared_ptr<ValueSet>;

    void Add(const TKey& key, const TValue& value) {
        SetPtr& set = sets[key];
        if (!set)
            set = std::make_shared<ValueSet>();
        set->Add(value);
    }
    bool ContainsValue(const TKey& key, const TValue& value) const {
        auto it = sets.find(key);
        return it != sets.end() && it->second->Contains(value);
    }
    void Remove(const TKey& key, const TValue& value) {
        auto it = sets.find(key);
        if (it == sets.end())
            return;
        it->second->Remove(value);
        if (it->second->Count() <= 0)
            sets.erase(it);
    }
    void RemoveWhere(const TKey& key, const std::function<bool(const TValue&)>& predicate) {
        auto it = sets.find(key);
        if (it == sets.end())
            return;
        it->second->RemoveWhere(predicate);
        if (it->second->Count() <= 0)
            sets.erase(it);
    }
    void Merge(const MultiValueDictionary* toMergeWith) {
        if (!toMergeWith)
            return;
        for (const auto& [key, set] : toMergeWith->sets)
            for (const TValue& value : *set)
                Add(key, value);
    }
    // The stored set itself; for a missing key a new empty set that is not
    // stored, or null.
    SetPtr GetValues(const TKey& key, bool returnEmptySet) const {
        auto it = sets.find(key);
        if (it != sets.end())
            return it->second;
        return returnEmptySet ? std::make_shared<ValueSet>() : nullptr;
    }
    SetPtr GetValues(const TKey& key) const { return GetValues(key, false); }

    // The ordinary dictionary operations.
    bool TryGetValue(const TKey& key, SetPtr& set) const {
        auto it = sets.find(key);
        set = it != sets.end() ? it->second : nullptr;
        return set != nullptr;
    }
    bool ContainsKey(const TKey& key) const { return sets.count(key) != 0; }
    bool RemoveKey(const TKey& key) { return sets.erase(key) != 0; }
    int Count() const { return static_cast<int>(sets.size()); }
    void Clear() { sets.clear(); }
    auto begin() const { return sets.begin(); }
    auto end() const { return sets.end(); }

private:
    std::map<TKey, SetPtr> sets;
};

} // namespace UniButton

namespace UniEditor {
template <class TKey, class TValue> using MultiValueDictionary = UniButton::MultiValueDictionary<TKey, TValue>;
} // namespace UniEditor
