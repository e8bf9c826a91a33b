#pragma once
// Plays a fixture script on one request's responder: the scripted answer
// with all its misbehaviours. Shared by the fixture server and by servers
// that misbehave on some requests only.

#include <QtGlobal>
#include <functional>

#include "samplesite/HttpResponder.h"
#include "support/FixtureScript.h"

namespace lumvane {

struct FixturePlayed {
  bool clientLeft = false;  // the client went away before the answer was complete
  qint64 bodyBytes = 0;     // body bytes written before it did
};

// `finishing` is called just before the last piece of the answer goes out.
FixturePlayed PlayFixtureScript(const FixtureScript& script, HttpResponder& responder,
                                const std::function<void()>& finishing);

}  // namespace lumvane
