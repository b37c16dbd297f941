/*
 * Tells whether a letter switch stands in the process's argument text.
 */
#include "model/core.h"

#include "platform/switches.h"

namespace tovan {

bool Core::switchSet(char letter) {
  return switchOn(sv.process->argumentText(), letter);
}

}  // namespace tovan
