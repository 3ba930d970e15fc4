#pragma once

class VKBaza;

// Exchanges what two databases hold from their files: every record list
// and map, the header texts, the registers and the ID counter. What belongs
// to the program rather than to a file stays: the list sort settings and
// the GEDCOM mark. The loader fills a fresh database and swaps it in, so
// that a file that fails half-way leaves the previous data untouched.
void SwapDatabaseContent(VKBaza& a, VKBaza& b);
