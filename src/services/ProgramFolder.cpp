#include "services/ProgramFolder.h"

void ReadINI() {}
