/*
 * Numbers objects from 1 upwards in the order they are constructed.
 */
#include "engine/scene/Object.h"

namespace eng {
namespace {
int g_nextId = 1;
}

Object::Object() : id_(g_nextId++) {}
Object::~Object() = default;

}  // namespace eng
