/*
 * Lets a test attach recorders to objects and compare the whole sequence of events as one list.
 * Every handler goes through Note, which adds a line to the shared log and keeps a copy of the
 * event data for checks on positions and counts.
 */
#pragma once
// Behaviours that write the pointer events they get into one shared log as
// "object:event", for checking event order.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace engine::test {

// One log serves the whole process and outlives each test, so a test must clear it before it
// starts.
inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Behaviour {
public:
    // Holds the latest event of any kind this recorder got: after a click, the data of the click
    // and not of the press.
    PointerEventData last;

protected:
    void Note(const char* event, PointerEventData& data) {
        EventLog().push_back(name() + ":" + event);
        // Copies the data, so what the event system changes in it later does not alter the record.
        last = data;
    }
};

class ClickRecorder : public Recorder,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
};

class HoverRecorder : public Recorder, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData& data) override { Note("enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("exit", data); }
};

// Takes no press or click events, so a drag can be recorded on a parent while a child takes the
// press.
class DragRecorder : public Recorder,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData& data) override { Note("potential", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }
};

class ScrollRecorder : public Recorder, public IScrollHandler {
public:
    void OnScroll(PointerEventData& data) override { Note("scroll", data); }
};

} // namespace engine::test
