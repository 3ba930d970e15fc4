// Reading a GEDCOM file whose one text runs over many CONT lines: a
// person's NOTE, a NOTE record, a source's TEXT or a citation's TEXT of
// 100,000 or 400,000 lines, read and parsed as every command that opens a
// GEDCOM file does (the genealogy model and the family-database import).
// Goal: linear in the lines; 400,000 lines well under a second.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "sources/GedcomReader.h"

namespace {

enum Placement { PersonNote, NoteRecord, SourceText, CitationText };

QByteArray generate(Placement placement, int lines) {
    QByteArray out = "0 HEAD\r\n1 CHAR UTF-8\r\n";
    QByteArray level;  // of the CONT lines
    switch (placement) {
    case PersonNote:
        out += "0 @I1@ INDI\r\n1 NAME Jan /Nowak/\r\n1 NOTE Kronika rodu\r\n";
        level = "2";
        break;
    case NoteRecord:
        out += "0 @I1@ INDI\r\n1 NAME Jan /Nowak/\r\n1 NOTE @N1@\r\n0 @N1@ NOTE Kronika rodu\r\n";
        level = "1";
        break;
    case SourceText:
        out += "0 @S1@ SOUR\r\n1 TITL Kronika\r\n1 TEXT Kronika rodu\r\n";
        level = "2";
        break;
    case CitationText:
        out += "0 @I1@ INDI\r\n1 NAME Jan /Nowak/\r\n1 SOUR @S1@\r\n2 DATA\r\n3 TEXT Kronika rodu\r\n";
        level = "4";
        break;
    }
    out.reserve(out.size() + qsizetype(lines) * 40);
    for (int i = 1; i <= lines; ++i)
        out += level + " CONT Wiersz " + QByteArray::number(i) + " kroniki rodu Nowaków\r\n";
    out += "0 @S1@ SOUR\r\n1 TITL Kronika\r\n0 TRLR\r\n";
    return out;
}

QString writeFile(Placement placement, int lines) {
    const QString path = QDir::tempPath() + QStringLiteral("/relavo_bench_note_%1_%2.ged").arg(int(placement)).arg(lines);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(generate(placement, lines));
    return path;
}

// The text the placement's record holds, so that its length can be checked.
qsizetype textLength(const GedcomReader& reader, Placement placement) {
    switch (placement) {
    case PersonNote:
    case NoteRecord:
        return reader.Osoby.empty() ? 0 : reader.Osoby[0].Notatki.size();
    case SourceText:
        return reader.Zrodla.empty() ? 0 : reader.Zrodla[0].Tekst.size();
    case CitationText:
        return reader.Osoby.empty() || reader.Osoby[0].Odwolania.empty() ? 0 : reader.Osoby[0].Odwolania[0].Tekst.size();
    }
    return 0;
}

void BM_GedcomLongNote(benchmark::State& state) {
    const auto placement = Placement(state.range(0));
    const int lines = int(state.range(1));
    const QString path = writeFile(placement, lines);
    qsizetype length = 0;
    for (auto _ : state) {
        GedcomReader reader;
        reader.PokazBledy = false;
        reader.LoadFile(path);
        reader.Parse();
        length = textLength(reader, placement);
    }
    // Every line of the text is read: its length grows with the lines.
    if (length < qsizetype(lines) * 30)
        state.SkipWithError("the text was not read whole");
    state.counters["lines"] = lines;
    state.counters["text_MB"] = double(length) * 2 / 1e6;
    QFile::remove(path);
}
BENCHMARK(BM_GedcomLongNote)
    ->ArgNames({"placement", "lines"})
    ->ArgsProduct({{PersonNote, NoteRecord, SourceText, CitationText}, {100000, 400000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
