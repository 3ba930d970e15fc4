#!/usr/bin/env python3
"""Reads every DATE value of every GEDCOM file under a folder with two
relavo-dev builds (`gedcom-date`) and prints the values whose readings
differ; then each file's problem list (`dump`, stderr) under both builds,
and the problems that differ.

usage: compare_gedcom_dates.py OLD_RELAVO_DEV NEW_RELAVO_DEV FOLDER
(for instance FOLDER = ../shared/data/gedcom)"""
import os, re, subprocess, sys, tempfile, codecs

old, new, root = sys.argv[1], sys.argv[2], sys.argv[3]
env = dict(os.environ, QT_QPA_PLATFORM='offscreen')

def decode(raw):
    for bom, enc in ((codecs.BOM_UTF8, 'utf-8-sig'), (codecs.BOM_UTF16_LE, 'utf-16'), (codecs.BOM_UTF16_BE, 'utf-16')):
        if raw.startswith(bom):
            return raw.decode(enc, 'replace')
    if len(raw) > 1 and raw[0] == 0:
        return raw.decode('utf-16-be', 'replace')
    if len(raw) > 1 and raw[1] == 0:
        return raw.decode('utf-16-le', 'replace')
    try:
        return raw.decode('utf-8')
    except UnicodeDecodeError:
        return raw.decode('latin-1')

files = sorted(os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs if f.lower().endswith('.ged'))
values = []  # (file, value)
for path in files:
    for line in decode(open(path, 'rb').read()).splitlines():
        m = re.match(r'^\s*\d+\s+DATE(?:\s(.*))?$', line)
        if m:
            values.append((path, (m.group(1) or '').strip('\r')))

def read(binary, phrases):
    home = tempfile.mkdtemp(prefix='h84home')
    out = subprocess.run([binary, 'gedcom-date'], input='\n'.join(phrases) + '\n', capture_output=True,
                         text=True, env=dict(env, HOME=home)).stdout.split('\n')
    return out[:len(phrases)]

phrases = [v for _, v in values]
a, b = read(old, phrases), read(new, phrases)
assert len(a) == len(phrases) and len(b) == len(phrases), (len(a), len(b), len(phrases))
print(f'{len(files)} files, {len(values)} DATE values, {len(set(phrases))} distinct')
seen = set()
changed = 0
for (path, v), x, y in zip(values, a, b):
    if x != y:
        changed += 1
        if v not in seen:
            seen.add(v)
            print(f'  {os.path.relpath(path, root)}: {v!r}\n    old: {x.split(chr(9))[1:]}\n    new: {y.split(chr(9))[1:]}')
print(f'{changed} values differ ({len(seen)} distinct)')

print('problem lists:')
for path in files:
    res = []
    for binary in (old, new):
        home = tempfile.mkdtemp(prefix='h84home')
        p = subprocess.run([binary, 'dump', path], capture_output=True, text=True, env=dict(env, HOME=home))
        res.append([l for l in p.stderr.split('\n') if l.startswith('warning:')])
    if res[0] != res[1]:
        gone = [l for l in res[0] if l not in res[1]]
        came = [l for l in res[1] if l not in res[0]]
        print(f'  {os.path.relpath(path, root)}: {len(res[0])} -> {len(res[1])} problems')
        for l in gone: print('    - ' + l)
        for l in came: print('    + ' + l)
    else:
        print(f'  {os.path.relpath(path, root)}: {len(res[0])} problems, same')
