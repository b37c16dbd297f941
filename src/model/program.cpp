/*
 * Tests for one letter among the switches in the process's argument text, read at each call.
 */
#include "model/program.h"

#include "platform/switches.h"

namespace tovan {

bool Program::switchSet(char letter) {
  return switchOn(sv.process->argumentText(), letter);
}

}  // namespace tovan
