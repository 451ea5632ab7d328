#pragma once
// What the driver met with its own files (its settings, a command file, the traffic log), told to
// the operator; for connection.cpp only.

// Shows a message for every problem the driver holds. Returns non-zero when one of them ends the
// connection attempt (settings or a command file that cannot be used), 0 when none does; a log
// that cannot be written is told and the connection goes on without it.
int ReportDriverProblems();

// Undoes an identification whose command file cannot be used: no model, nothing of it left on the
// screen. Returns the failed status.
int ForgetModel();
