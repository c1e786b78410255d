#pragma once

namespace engine {

class Collider;

// A component that wants to hear about trigger volumes implements this beside Component. Every
// live listener on both objects of a pair is called: the trigger's and the other's.
//
// Enter and exit come once each per pair, after the fixed step that began or ended the overlap.
// When one collider of a pair is disabled or destroyed, the other side hears its exit at once,
// while the leaving collider is still whole; the leaving side hears nothing more.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
