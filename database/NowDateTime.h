#pragma once

// The local date and time now as the program's date-time number (days since
// 30 December 1899, the time of day as the fraction); records stamp their
// insert and update times with it.
double NowDateTime();
