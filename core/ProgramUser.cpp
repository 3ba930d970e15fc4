/*
 * Defines the one shared identifier, which starts out empty.
 */
#include "core/ProgramUser.h"

QString ProgramUserId;
