#pragma once

class QProcess;

namespace Platform {

// Makes the process, when it is started next, end with this program: a
// program that is killed (or crashes) while a helper such as Graphviz's dot
// works for it leaves nothing running. The helper is killed when the thread
// that started it ends, so it is started and awaited on one thread that
// outlives it. Set before QProcess::start.
void EndWithThisProgram(QProcess& process);

}  // namespace Platform
