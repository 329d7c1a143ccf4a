#pragma once
// The contact points of a collision as its receivers read them. During a
// delivery they are the event queue's own, lent for the call (no copy per
// event); a copy of the collision owns its points, so a receiver may keep it.
#include <cstddef>
#include <vector>

namespace engine {

template <class Point> class ContactList {
public:
    using value_type = Point;

    ContactList() = default;
    ContactList(const ContactList& other) : owned(other.begin(), other.end()) { Own(); }
    ContactList(ContactList&& other) noexcept {
        if (other.Owns()) {
            owned.swap(other.owned);
            other.Own();
        } else {
            owned.assign(other.begin(), other.end());
        }
        Own();
    }
    ContactList& operator=(const ContactList& other) {
        if (this != &other) {
            std::vector<Point> copy(other.begin(), other.end());
            owned.swap(copy);
            Own();
        }
        return *this;
    }
    ContactList& operator=(ContactList&& other) noexcept {
        if (this != &other) {
            if (other.Owns()) {
                owned.swap(other.owned);
                other.owned.clear();
                other.Own();
            } else {
                owned.assign(other.begin(), other.end());
            }
            Own();
        }
        return *this;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const Point* begin() const { return first; }
    const Point* end() const { return first + count; }
    const Point& operator[](std::size_t i) const { return first[i]; }

    // Lends `n` points kept elsewhere; they must outlive the use.
    void Lend(const Point* points, std::size_t n) {
        owned.clear();
        first = n ? points : nullptr;
        count = n;
    }

private:
    bool Owns() const { return first == nullptr || first == owned.data(); }
    void Own() {
        first = owned.empty() ? nullptr : owned.data();
        count = owned.size();
    }

    const Point* first = nullptr;
    std::size_t count = 0;
    std::vector<Point> owned;
};

} // namespace engine
