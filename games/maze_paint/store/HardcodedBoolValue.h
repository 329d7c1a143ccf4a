#pragma once
// A switch fixed when it is made: setting it changes nothing.
namespace maze_paint {

class HardcodedBoolValue {
public:
    explicit HardcodedBoolValue(bool value) : _val(value) {}

    bool Value() const { return _val; }
    void SetValue(bool) {}

private:
    bool _val;
};

} // namespace maze_paint
