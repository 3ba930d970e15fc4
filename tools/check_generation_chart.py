#!/usr/bin/env python3
"""Reads the generation chart of a statistics section as a reader sees it and tells what misleads.

usage: check_generation_chart.py PDF JSON [--name NAME] [--ancestors]
  PDF   a book or its statistics section (`relavo-dev book-sections ... --sections stats --out PDF`)
  JSON  what `relavo-dev book-sections` printed for it (its statistics table gives each generation's persons)

Bars are the filled boxes of the chart page (the page that holds the word "pokoleń"), from the page's content
stream (qpdf); words and their boxes from `pdftotext -bbox`. A number above the bars is a generation's total;
it belongs to the nearest generation of that many persons. Prints one line per chart:
  NAME generations=G totals=N step=K followed by what went wrong, each as kind=count:
  off-centre   a total whose middle stands off its own bar's middle half (by more than its glyphs' box stands
               off its line's middle)
  other-bar    a total standing nearer another generation's bar than its own
  high         a total more than a line (the longest total and 1 mm) above its own bar
  end-high     the first or the last total so high: it stands on the bars beside its own that it reaches over
  over-word    a total over another word of the page
  no-first / no-last   the first or the last bar's total not drawn
  empty        a total drawn for a generation of nobody
  unknown      a number above the bars that is no generation's total
  step         the totals drawn, but for the first and the last, not every k-th generation's (k of 2, 5, 10, ...),
               where the one left out would stand on the bars it reaches over (the one beside the last may
               give way to it)
  holes        (told, not wrong) k-th generations' totals left out that would stand more than a line above
               their bars on the bars beside theirs that they reach over
  pitch        a bar off the even pitch of the others (the first and the last one pitch from their neighbours)
Exit status 1 when anything went wrong.
"""
import argparse
import json
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MM = 72 / 25.4


def page_words(pdf, page):
    out = subprocess.run(['pdftotext', '-f', str(page), '-l', str(page), '-bbox', pdf, '-'],
                         capture_output=True, text=True, check=True).stdout
    words = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', out):
        x0, y0, x1, y1 = map(float, m.groups()[:4])
        words.append({'x0': x0, 'y0': y0, 'x1': x1, 'y1': y1, 'text': m.group(5)})
    return words


def chart_page(pdf):
    pages = int(re.search(r'Pages:\s+(\d+)', subprocess.run(['pdfinfo', pdf], capture_output=True,
                                                               text=True).stdout).group(1))
    for page in range(pages, 0, -1):
        text = subprocess.run(['pdftotext', '-f', str(page), '-l', str(page), pdf, '-'],
                              capture_output=True, text=True).stdout
        if 'pokoleń' in text:
            return page
    return 0


def page_boxes(pdf, page):
    """The filled boxes of the page: x, y, w, h in the page's top-down coordinates (the book draws them so)."""
    with tempfile.NamedTemporaryFile(suffix='.pdf') as one:
        subprocess.run(['qpdf', '--qdf', '--object-streams=disable', pdf, '--pages', '.', str(page), '--', one.name],
                       check=True)
        data = open(one.name, 'rb').read()
    boxes = []
    for m in re.finditer(rb'stream\r?\n(.*?)endstream', data, re.S):
        text = m.group(1).decode('latin1')
        for r in re.finditer(r'([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) re\s+B\b', text):
            boxes.append(tuple(map(float, r.groups())))
    return boxes


def check(pdf, table, name, ancestors):
    # An ancestors book's table counts the places of a generation first, then the persons found in it.
    column = 2 if ancestors else 1
    persons = [int(row[column]) for row in table if row and row[0] != 'Razem:']
    page = chart_page(pdf)
    if not page:
        return None
    words = page_words(pdf, page)
    title = max((w for w in words if w['text'] == 'pokoleń'), key=lambda w: w['y0'])
    # Bars: the boxes standing on one base, grouped by their left edge.
    columns = {}
    for x, y, w, h in page_boxes(pdf, page):
        c = columns.setdefault(round(x, 2), {'left': x, 'right': x + w, 'top': y, 'bottom': y + h})
        c['top'], c['bottom'] = min(c['top'], y), max(c['bottom'], y + h)
    base = max((c['bottom'] for c in columns.values()), default=0)
    bars = sorted((c for c in columns.values() if abs(c['bottom'] - base) < 0.5 and c['top'] > title['y1']),
                  key=lambda c: c['left'])
    found = {k: 0 for k in ['off-centre', 'other-bar', 'high', 'end-high', 'over-word', 'no-first', 'no-last',
                            'empty', 'unknown', 'step', 'pitch']}
    filled = [g for g in range(1, len(persons) + 1) if persons[g - 1] > 0]
    if not bars:
        return f'{name} generations={len(persons)} no bars (nobody of a known sex)', found
    if len(filled) != len(bars):
        return f'{name} bars={len(bars)} but {len(filled)} generations of persons', found
    bar = dict(zip(filled, bars))
    for b in bars:
        b['centre'] = (b['left'] + b['right']) / 2
    first, last = filled[0], filled[-1]
    # The pitch most bars keep from the bar before them; each pair of neighbours off it counts.
    steps = sorted((bar[b]['centre'] - bar[a]['centre']) / (b - a) for a, b in zip(filled, filled[1:]))
    pitch = steps[len(steps) // 2] if steps else 0
    offsets = sorted(bar[g]['centre'] - g * pitch for g in filled)
    slot = lambda g: offsets[len(offsets) // 2] + g * pitch  # where generation g's bar stands, or would
    for a, b in zip(filled, filled[1:]):
        if abs(bar[b]['centre'] - bar[a]['centre'] - (b - a) * pitch) > 0.05 * pitch:
            found['pitch'] += 1
    # The totals: numbers above the axis and under the title, over bars (not inside one), or over no bar and
    # not level with a segment beside them.
    def over(w, b):
        return w['x0'] < b['right'] and b['left'] < w['x1']
    totals = []
    for w in words:
        if not w['text'].isdigit() or w['y0'] < title['y1'] or w['y1'] > base + 0.5:
            continue
        middle = ((w['x0'] + w['x1']) / 2, (w['y0'] + w['y1']) / 2)
        if any(b['left'] < middle[0] < b['right'] and b['top'] < middle[1] < b['bottom'] for b in bars):
            continue  # a segment's count
        under = [b for b in bars if over(w, b)]
        if not under and any(b['top'] < middle[1] < b['bottom'] and
                             min(abs(w['x0'] - b['right']), abs(b['left'] - w['x1'])) < 3 for b in bars):
            continue  # a segment's count beside its bar
        totals.append(w)
    # A line of totals: the longest of every generation's total (turned, a total's height grows with its digits)
    # and 1 mm over it.
    digits = max(len(str(n)) for n in persons)
    line = max(((w['y1'] - w['y0']) / len(w['text']) for w in totals), default=0) * digits + MM
    # The chart keeps a turned total's line clear of the bars: its line height, some 3 % more than the glyphs'
    # box pdftotext tells.
    thickness = max((w['x1'] - w['x0'] for w in totals), default=0) * 1.03
    def rise_on_bars(g):
        """How far above its own bar generation g's total stands on the bars under it, centred on its own."""
        x = bar[g]['centre']
        under = [b['top'] for b in bars if b['left'] < x + thickness / 2 and x - thickness / 2 < b['right']]
        return bar[g]['top'] - min(under)
    drawn = set()
    for w in totals:
        x = (w['x0'] + w['x1']) / 2
        n = int(w['text'])
        own = [g for g in range(1, len(persons) + 1) if persons[g - 1] == n]
        if not own:
            found['unknown'] += 1
            continue
        g = min(own, key=lambda g: abs(slot(g) - x) if pitch else 0)
        if n == 0:
            found['empty'] += 1
            continue
        drawn.add(g)
        b = bar[g]
        # pdftotext tells the glyphs' box, which a turned total's line holds some 0.016 em off its middle.
        if abs(x - b['centre']) > (b['right'] - b['left']) / 4 + 0.02 * (w['x1'] - w['x0']):
            found['off-centre'] += 1
        nearest = min(filled, key=lambda k: abs(bar[k]['centre'] - x))
        if persons[nearest - 1] != n:
            found['other-bar'] += 1
        if b['top'] - MM - w['y1'] > line + 0.05:
            found['end-high' if g in (first, last) else 'high'] += 1
        for o in words:
            if o is not w and min(w['x1'], o['x1']) - max(w['x0'], o['x0']) > 0.2 and \
                    min(w['y1'], o['y1']) - max(w['y0'], o['y0']) > 0.2:
                found['over-word'] += 1
                break
    found['no-first'] = int(first not in drawn)
    found['no-last'] = int(last not in drawn)
    # Thinned: the inner totals drawn are multiples of one step of 2, 5, 10, 20, ...; a multiple left out would
    # stand more than a line above its bar on the bars it reaches over, or is the one beside the last.
    inner = sorted(drawn - {first, last})
    step = 1
    if len(drawn) < len(filled):
        steps = [k for k in (m * f for m in (1, 10, 100, 1000) for f in (1, 2, 5)) if all(g % k == 0 for g in inner)]
        step = max(steps) if inner else '-'
        if inner:
            every = [g for g in filled if first < g < last and g % step == 0]
            missing = [g for g in every if g not in drawn]
            if missing and missing[-1] == every[-1] and last % step:
                missing.pop()  # gave way to the last
            found['holes'] = sum(1 for g in missing if rise_on_bars(g) > line + 0.05)
            found['step'] = len(missing) - found['holes']
    line = f'{name} generations={len(persons)} totals={len(drawn)} step={step}'
    return line + ''.join(f' {k}={v}' for k, v in found.items() if v), found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('pdf')
    ap.add_argument('json')
    ap.add_argument('--name', default=None)
    ap.add_argument('--ancestors', action='store_true', help='an ancestors book (UQ)')
    a = ap.parse_args()
    table = json.load(open(a.json)).get('statisticsTable', [])
    result = check(a.pdf, table, a.name or a.pdf, a.ancestors)
    if result is None:
        print(f'{a.name or a.pdf} no generation chart')
        return 0
    line, found = result
    print(line)
    return 1 if any(v for k, v in found.items() if k != 'holes') else 0


if __name__ == '__main__':
    sys.exit(main())
