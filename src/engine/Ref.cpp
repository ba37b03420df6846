/*
 * Counts the references to an object, which deletes itself when the last goes.
 */
#include "engine/Ref.h"

namespace engine {

void Object::retain() {
    ++references;
}

void Object::release() {
    if (--references == 0) delete this;
}

}  // namespace engine
