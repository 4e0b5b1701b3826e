#!/usr/bin/env python3
"""Counts, independently of the C++ import, what the DXCC and IOTA imports of the shared ADIF test file
(adif-test-qsos.adi, 6,191 QSOs) must give, for AdifTestFileTest.cpp.

The DXCC database is every current entity of tools/dxcc/dxcc-keys.tsv with every letter '-'; callsigns are
resolved over tests/fixtures/awards/COUNTRY-qso.DAT. The rules are written here again from the description
of the import (field reader, band from FREQ, CW from 1975, satellites, the callsign rules and prefix
resolution), in a different language and without looking at the C++; only the callsign lists are read from
src/callsign/QsoCallLists.cpp, as data.

Run from the repository root:  python3 tests/awards/count_adif_test_file.py [ADIF FILE]
"""
import re
import sys

ROOT = '.'
ADIF = sys.argv[1] if len(sys.argv) > 1 else '/work/shared/data-sources/adif-test-qsos.adi'

# ---------------------------------------------------------------- reading the log
def records(path):
    t = open(path, 'rb').read().decode('latin-1')
    t = t.replace('\r', '').replace('\n', '').upper()
    t = t.lstrip(' \t')
    if not t.startswith('<') or t.find('<EOH>') < t.find('<EOR>'):
        t = t[t.find('<EOH>') + 5:]
    parts = t.split('<EOR>')
    return [p.strip(' \t') for p in parts[:-1]]

def field(rec, name):
    i = rec.find('<' + name + ':')
    if i < 0:
        return ''
    j = rec.find('>', i)
    if j < 0:
        return ''
    lengthText = rec[i + len(name) + 2:j].split(':')[0].strip()
    if not re.fullmatch(r'\+?\d{1,9}', lengthText):
        return ''
    return rec[j + 1:j + 1 + int(lengthText)]

# ---------------------------------------------------------------- tables
def dxcc_numbers():
    table = {}
    for line in open(ROOT + '/tools/dxcc/dxcc-keys.tsv').read().splitlines()[1:]:
        n, key, deleted = line.split('\t')
        table[int(n)] = ('*' if deleted == '1' else '') + key
    return table

def special_lists():
    src = open(ROOT + '/src/callsign/QsoCallLists.cpp').read()
    lists = {}
    for m in re.finditer(r'(call|standIn)\("([^"]+)", "([^"]+)"\)', src):
        lists.setdefault(m.group(2), []).append((m.group(3), []))
    for m in re.finditer(r'dated\("([^"]+)", \d+, "([^"]+)", \{(\w+), (\d+)\}(?:, \{(\w+), (\d+)\})?\)', src):
        ranges = [(0 if m.group(3) == 'kOpenStart' else int(m.group(3)), int(m.group(4)))]
        if m.group(5):
            ranges.append((0 if m.group(5) == 'kOpenStart' else int(m.group(5)), int(m.group(6))))
        lists.setdefault(m.group(1), []).append((m.group(2), ranges))
    # a one-time operation under a callsign given out again: its year only
    for m in re.finditer(r'operation\("([^"]+)", "([^"]+)", (\d{4})\)', src):
        year = int(m.group(3))
        lists.setdefault(m.group(1), []).append((m.group(2), [(year * 10000 + 101, year * 10000 + 1231)]))
    return lists

LISTS = special_lists()

def in_list(name, call, date=None):
    return any(c == call and (not r or (date is not None and any(a <= date <= b for a, b in r)))
               for c, r in LISTS.get(name, []))

def in_dated(name, call, date):
    return date is not None and any(c == call and any(a <= date <= b for a, b in r) for c, r in LISTS.get(name, []))

def country_index(path):
    lines = open(path, 'rb').read().decode('latin-1').split('\r\n')
    index = {}
    for i, line in enumerate(lines):
        if line.startswith('#'):
            data = next((l for l in lines[i + 1:] if l and not l.startswith('#')), None)
            for p in line.strip('#').split('#'):
                if p and p not in index:
                    index[p] = data[:5].strip() if data else None
    return index

COUNTRY = country_index(ROOT + '/tests/fixtures/awards/COUNTRY-qso.DAT')

# ---------------------------------------------------------------- callsign rules
def c(call, i):
    return call[i - 1] if 1 <= i <= len(call) else ''

def rejected(w):
    return any(w.endswith(s) for s in ('/AM', '/MM', '/BEACON', '/BEACO', '/BCN')) or \
        (w.endswith('/B') and not w.startswith('FR'))

def portable(w):
    L = len(w)
    return (c(w, L - 2) == '/' and c(w, L - 1) == 'P' and c(w, L).isdigit()) or \
        (c(w, L - 3) == '/' and c(w, L - 2) == 'P' and c(w, L - 1).isdigit() and c(w, L).isdigit()) or \
        (c(w, L - 1) == '/' and c(w, L) not in 'FIKW') or (c(w, L - 3) == '/' and c(w, L - 2) == 'Q') or \
        w.endswith('/LH') or w.endswith('/LS')

def moved(w, P):
    L = len(w)
    tail = w[P:]
    digits = sum(ch.isdigit() for ch in tail)
    letters = sum('A' <= ch <= 'Z' for ch in tail)
    if P > (L + 1) // 2 and letters >= 1 and (digits >= 1 or letters <= 2):
        return w[P:] + '/' + w[:P - 1]
    return w

def normalise(call):
    if '/' not in call or rejected(call) or portable(call):
        return call
    return moved(call, call.index('/') + 1)

def whole_call(w):
    """The entity of a whole callsign the table lists: as written, then without /P, /M, /QRP, /QRPP, /LH, /Pn."""
    if '=' + w in COUNTRY:
        return COUNTRY['=' + w]
    base = re.sub(r'/(P|M|QRP|QRPP|LH|P\d\d?)$', '', w)
    if base != w and base and '=' + base in COUNTRY:
        return COUNTRY['=' + base]
    return None

# how the last determine_pays found its entity: 'whole', the length of a prefix other than the key, or 0
ORIGIN = {'whole': False, 'length': 0}

def determine_pays(call):
    ORIGIN.update(whole=False, length=0)
    w = call[:12].rstrip()
    if '/' in w and rejected(w):
        return '9999'
    found = whole_call(w)
    if found:
        ORIGIN['whole'] = True
        return found
    P = 0 if portable(w) else w.find('/') + 1
    if w.endswith('/ANT'):
        return 'CE9'
    if P > 0:
        w = moved(w, P)
    slash = '/' in w
    if w.startswith('3D2'):
        return '3D2C' if slash and w.endswith('/C') else '3D2R' if slash and w.endswith('/R') else '3D2'
    if w.startswith('FK'):
        return 'TX0' if slash and w.endswith('/C') else 'FK'
    if w.startswith('FR'):
        if slash and w.endswith('/G'):
            return 'FR/G'
        if slash and w[-2:] in ('/B', '/E', '/J'):
            return 'FR/J'
        if slash and w.endswith('/T'):
            return 'FR/T'
        return 'FR'
    if w.startswith('KG4'):
        return 'KG4' if (not slash and len(w) == 5) or w.find('/') == 5 else 'K'
    if c(w, 1) in 'AKNW' and c(w, 2) in ('H', 'L') and c(w, len(w) - 1) == '/' and c(w, len(w)).isdigit():
        return 'K'
    if w == 'SV2ASP/A':
        return 'SV/A'
    if w.startswith('VK9K') and c(w, 5) in 'CLMNWX' and c(w, 5):
        return 'VK9' + c(w, 5)
    if w.startswith('VP6'):
        return 'VP6D' if slash and w.endswith('/D') else 'VP6'
    for n in range(len(w), 0, -1):
        if w[:n] in COUNTRY:
            ORIGIN['length'] = n if w[:n] != COUNTRY[w[:n]] else 0
            return COUNTRY[w[:n]]
    return '9999'

def resolve(call, date, comment):
    """The key of a QSO (with '*' for a deleted entity), the callsign normalised."""
    call = normalise(call)
    year = date // 10000 if date else None
    def between(a, b):
        return date is not None and a <= date <= b
    key = ''
    # deleted entities, as far as a log of today needs them
    if date is not None:
        if c(call, 1) == 'D' and 'A' <= c(call, 2) <= 'M' and date <= 19730916:
            key = '*DLEX'
        if ((c(call, 1) == 'Y' and c(call, 2) in '23456789' and c(call, 2)) or call.startswith('DM')) and \
                between(19730917, 19901002):
            key = '*Y2'
        if c(call, 1) == 'O' and c(call, 2) in 'KLM' and c(call, 2) and date <= 19921231:
            key = '*OKEX'
    if key == '' and year is not None and year < 1994 and (c(call, 1) in 'RU' and c(call, 1)):
        raise NotImplementedError('a Soviet-era QSO: ' + call)
    if key == '' and year is not None and year < 1997 and call.startswith('VS6'):
        key = 'VR2'
    ORIGIN.update(whole=False, length=0)
    if key == '':
        key = determine_pays(call.ljust(12)[:12])
    def default_applies(shared):
        # the country file told the entities apart: a whole callsign, or a longer prefix than the shared one
        return not ORIGIN['whole'] and ORIGIN['length'] <= len(shared)
    doubt = '?' in comment
    def says(*words):
        return not doubt and any(wd in comment for wd in words)
    # the families a log of today meets
    if key.startswith('3D2'):
        if between(19890101, 19891231) and in_list('3D2C', call): key = '3D2C'
        if in_list('3D2R', call): key = '3D2R'
        if says('FIJI', 'FIDJI'): key = '3D2'
        if says('CONWAY', 'REEF', 'OC-112'): key = '3D2C'
        if says('ROTUMA', 'OC-060'): key = '3D2R'
    if key.startswith('3Y'):
        if default_applies('3Y'): key = ''
        if in_list('3Y5', call): key = '3Y5'
        if in_list('3Y0', call): key = '3Y0'
    if key == 'CE9' and in_list('CE9-VP8S', call):
        return 'VP8S', call
    if key.startswith('FO'):
        if in_list('FO/C', call): key = 'FO/C'
        if in_dated('FO/A', call, date) or in_list('FO/A-any', call): key = 'FO/A'
        if in_dated('FO/M', call, date): key = 'FO/M'
    if key.startswith('HK0'):
        if in_list('HK0M-a', call): key = 'HK0M'
    if key.startswith('JD1'):
        if default_applies('JD1'): key = 'JD1O'
        if in_list('JD1M', call): key = 'JD1M'
    if key == 'K' and len(call) == 3:
        for lst in ('KH1', 'KH5K', 'KH7K'):
            if in_list(lst, call, date): key = lst
    if key == 'LU':
        for lst, k in (('LU-VP8W', 'VP8W'), ('LU-VP8O', 'VP8O'), ('LU-VP8S', 'VP8S')):
            if in_list(lst, call): key = k
        return key, call
    if key == 'SV' and in_list('SV/A', call):
        key = 'SV/A'
    if key.startswith('VK0'):
        if default_applies('VK0'): key = ''
        if in_list('VK0H', call): key = 'VK0H'
        if in_list('VK0M', call): key = 'VK0M'
        if in_list('VK0-CE9', call): key = 'CE9'
    if key.startswith('VP6') and in_list('VP6D', call):
        key = 'VP6D'
    if key.startswith('VP8'):
        if default_applies('VP8'): key = 'VP8'
        if call.startswith('VP8SG') or in_list('VP8G', call): key = 'VP8G'
        for lst, k in (('VP8W', 'VP8W'), ('VP8O', 'VP8O'), ('VP8S', 'VP8S'), ('VP8-CE9', 'CE9')):
            if in_list(lst, call): key = k
    if key.startswith('ZK1'):
        if default_applies('ZK1'): key = 'E5'
        if in_dated('E50', call, date): key = 'E50'
    if key == '9999' and call.startswith('0M/HK'):
        key = 'HK0M'
    return key, call

# ---------------------------------------------------------------- the imports
BANDS = [(1.8, 2, '160M'), (3.5, 4, '80M'), (7, 7.3, '40M'), (10, 10.15, '30M'), (14, 14.35, '20M'),
         (18, 18.168, '17M'), (21, 21.45, '15M'), (24, 24.99, '12M'), (28, 29.7, '10M'), (50, 54, '6M'),
         (144, 148, '2M')]
COLUMNS = ['CW', 'SSB', 'DI', '160M', '80M', '40M', '30M', '20M', '17M', '15M', '12M', '10M', '6M', '2M', 'SAT']

def valid_date(text):
    if not re.fullmatch(r'\d{8}', text[:8]):
        return None
    y, m, d = int(text[:4]), int(text[4:6]), int(text[6:8])
    import calendar
    if y < 1 or not 1 <= m <= 12 or not 1 <= d <= calendar.monthrange(y, m)[1]:
        return None
    return int(text[:8])

def raise_letter(letter, qsl):
    if letter in '-W' and qsl:
        return 'C'
    return 'W' if letter == '-' else letter

def dxcc_import(recs):
    numbers = dxcc_numbers()
    db = {key.ljust(4): ['-'] * 15 for n, key in numbers.items() if not key.startswith('*')}
    updates = 0
    deleted_hits = []
    for r in recs:
        date = valid_date(field(r, 'QSO_DATE').strip())
        band = field(r, 'BAND').strip()
        if not band:
            try:
                f = float(field(r, 'FREQ').strip())
                band = next((b for lo, hi, b in BANDS if lo <= f <= hi), '')
            except ValueError:
                pass
        dx = field(r, 'DXCC').strip()
        if dx:
            key = numbers.get(int(dx), '') if dx.isdigit() else ''
            if not key:
                continue
        else:
            key, _ = resolve(field(r, 'CALL').strip(), date, field(r, 'COMMENT').strip())
        if key.startswith('*'):
            deleted_hits.append(key)
            continue  # none in this file; a deleted entity would be added
        key = key.ljust(4)[:4]
        if key.strip() == '' or key not in db:
            continue
        letters = db[key]
        qsl = field(r, 'QSL_RCVD').strip() == 'Y'
        mode = field(r, 'MODE').strip()
        cols = []
        if mode in ('CW', 'SSB', 'RTTY') and not (mode == 'CW' and date is not None and date < 19750101):
            cols.append({'CW': 0, 'SSB': 1, 'RTTY': 2}[mode])
        if band in COLUMNS[3:14]:
            cols.append(COLUMNS.index(band))
        if field(r, 'SAT_MODE').strip() or field(r, 'SAT_NAME').strip():
            cols.append(14)
        for col in cols:
            new = raise_letter(letters[col], qsl)
            if new != letters[col]:
                letters[col] = new
                updates += 1
    assert not deleted_hits, deleted_hits
    return db, updates

def iota_import(recs):
    blocks = [('EU', 1, 220), ('AF', 221, 160), ('AN', 381, 60), ('AS', 441, 230), ('NA', 671, 280),
              ('OC', 951, 330), ('SA', 1281, 120)]
    status = {}
    updates = 0
    for r in recs:
        v = field(r, 'IOTA') or field(r, 'COMMENT')
        if not v:
            continue
        while 'NOT' in v:
            i = v.index('NOT')
            v = v[:i] + v[i + 6:]
        v = v.replace('SSA-', '', 1).replace('NAC', '', 1) + ' ' * 8
        call = field(r, 'CALL').strip()
        index = 0
        while index == 0:
            k = next((k for k, b in enumerate(blocks) if b[0] in v), None)
            if k is None:
                break
            n = v.index(blocks[k][0])
            ch = lambda i: v[i] if 0 <= i < len(v) else ' '
            alnum = lambda i: ch(i).isdigit() or 'A' <= ch(i) <= 'Z'
            num = None
            if not alnum(n - 1):
                for off, digits in ((2, 3), (3, 3), (2, 2), (3, 2)):
                    if all(ch(n + off + d).isdigit() for d in range(digits)) and not alnum(n + off + digits):
                        num = int(v[n + off:n + off + digits])
                        break
            ok = num is not None and 1 <= num <= blocks[k][2]
            if ok and ((call.startswith('I') or (len(call) > 1 and call[0] == 'E' and 'A' <= call[1] <= 'H'))
                       and k > 1 or (call[:1] in ('R', 'U') and k == 6)):
                ok = False
            if ok:
                index = blocks[k][1] - 1 + num
            else:
                v = v[:n] + v[n + 2:]
        if index:
            old = status.get(index, '-')
            new = raise_letter(old, field(r, 'QSL_RCVD').strip() == 'Y')
            if new != old:
                status[index] = new
                updates += 1
    return status, updates

recs = records(ADIF)
db, updates = dxcc_import(recs)
print('records', len(recs))
print('dxcc updates', updates)
print('dxcc entities touched', sum(1 for l in db.values() if any(x != '-' for x in l)))
for letter in 'WC':
    print('dxcc', letter, 'per column', [sum(1 for l in db.values() if l[i] == letter) for i in range(15)])
status, iota_updates = iota_import(recs)
print('iota updates', iota_updates, 'statuses', sorted(status.items()))
