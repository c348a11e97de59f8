#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The browser edition in headless Chromium, opened from disk: its results
# against rvest-cli's for random inputs over every year, both entry
# currencies, the church tax, the progression income, the children and
# spouse 2's income; the
# inputs both refuse; the shared table of amounts as text
# (tests/betragsfaelle.tsv); a paste of millions of characters; the
# keyboard; the accessibility tree; the contrast of every text in light,
# dark and print; the narrow screen; the remembered year; that the page
# asks no host for anything; and the section "Lohnsteuer" against
# rvest-cli --wage --json, its refusals and its width on a phone.
#
#   seite_test.py --seite build/web/rvest.html --cli build/src/cli/rvest-cli
#
# RVEST_WEB_FAELLE (default 2000) random inputs from RVEST_WEB_SAAT (default
# 26, printed) are compared; every disagreement is listed before the test
# fails.
import argparse
import collections
import json
import os
import random
import re
import subprocess
import sys
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

ARGS = None


def starte_browser(breite=1000, hoehe=1200):
    optionen = webdriver.ChromeOptions()
    for a in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
              '--no-first-run', '--disable-extensions', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--disable-default-apps',
              '--lang=de-DE', f'--window-size={breite},{hoehe}'):
        optionen.add_argument(a)
    optionen.binary_location = ARGS.chromium
    optionen.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
    browser = webdriver.Chrome(service=Service(ARGS.chromedriver), options=optionen)
    # A batch of inputs takes its time on a machine busy with a whole build.
    browser.set_script_timeout(600)
    return browser


def oeffne(browser):
    """Opens the page and waits until its curves are drawn, a frame after
    its first result."""
    browser.get('file://' + os.path.abspath(ARGS.seite))
    for _ in range(200):
        if browser.execute_script('return document.documentElement.dataset.kurven'):
            return
        time.sleep(0.05)
    raise AssertionError('the page did not get ready: ' + repr(browser.get_log('browser')))


# The page's result rows as (caption, value) pairs in the order they show,
# the hidden rows left out; its caption, the plain income and the value of
# each key that carries one as rvest-cli's JSON writes it.
LIES_SEITE = r'''
const zeilen = [];
for (const dt of document.querySelectorAll('#tabellen dt')) {
  if (dt.hidden) continue;
  zeilen.push([dt.textContent, dt.nextElementSibling.textContent]);
}
const zahlen = {};
for (const w of document.querySelectorAll('#tabellen .wert')) {
  if (w.dataset.zahl !== '') zahlen[w.dataset.schluessel] = w.dataset.zahl;
}
return {titel: document.getElementById('titel').textContent, zeilen: zeilen, zahlen: zahlen,
        einkommen: document.documentElement.dataset.einkommen,
        progression: document.documentElement.dataset.progression,
        partner: document.documentElement.dataset.partner,
        partnermeldung: document.getElementById('partnermeldung').textContent,
        partnerUngueltig: document.getElementById('partner').getAttribute('aria-invalid'),
        meldung: document.getElementById('meldung').textContent,
        hinweis: document.getElementById('hinweis').textContent,
        ungueltig: document.getElementById('einkommen').getAttribute('aria-invalid'),
        progressionsmeldung: document.getElementById('progressionsmeldung').textContent,
        progressionUngueltig: document.getElementById('progression').getAttribute('aria-invalid'),
        ausserordentlichmeldung: document.getElementById('ausserordentlichmeldung').textContent};
'''

# Sets the inputs as a user would change them, each with its own event, and
# reads the page after each: arguments[0] is a list of
# [row index, euro entry, church-tax percent, text, progression text,
# children, spouse 2's income, extraordinary income], the last four '', 0, ''
# and '' where left out.
SETZE_UND_LIES = r'''
const lies = new Function(arguments[1]);
const ergebnisse = [];
for (const [jahr, euro, kirche, text, progression = '', kinder = 0, partner = '',
            ausserordentlich = ''] of arguments[0]) {
  const auswahl = document.getElementById('jahr');
  if (auswahl.value !== String(jahr)) {
    auswahl.value = String(jahr);
    auswahl.dispatchEvent(new Event('change'));
  }
  for (const [name, wert] of [['waehrung', euro], ['kirche', kirche]]) {
    const knopf = document.querySelector('input[name=' + name + '][value="' + wert + '"]');
    if (!knopf.checked) knopf.click();
  }
  for (const [id, wert] of [['progression', progression], ['kinder', String(kinder)],
                            ['partner', partner], ['ausserordentlich', ausserordentlich]]) {
    const feld = document.getElementById(id);
    if (feld.value === wert) continue;
    feld.value = wert;
    feld.dispatchEvent(new Event('input'));
  }
  const eingabe = document.getElementById('einkommen');
  eingabe.value = text;
  eingabe.dispatchEvent(new Event('input'));
  ergebnisse.push(lies());
}
return ergebnisse;
'''


def jahre_der_seite(browser):
    return browser.execute_script(
        "return Array.from(document.querySelectorAll('#jahr option'), o => o.textContent)")


def progression_gegeben(text):
    """Whether rvest-cli is given a progression text: where it is no empty
    entry and no 0 (written "0", "0,00" or "-0"), which the page reads as no
    progression income and shows no entries of; an amount other than 0 and
    an unreadable text are given."""
    return text.strip() != '' and re.fullmatch(r'-?0+(?:[.,]0*)?', text.strip()) is None


def rvest_cli_lauf(kalenderjahr, euro, kirche, texte, form, progression='', kinder=0, partner='',
                   ausserordentlich=''):
    """rvest-cli run on incomes on standard input: its output, and its
    message where it refuses one of them (exit status 2). The household's
    options are given where the page shows their entries: spouse 2's
    income wherever its field is not empty."""
    aufruf = [ARGS.cli, '--year', str(kalenderjahr)]
    if not euro:
        aufruf.append('--dm')
    if kirche:
        aufruf += ['--church-tax', str(kirche)]
    if progression_gegeben(progression):
        aufruf.append('--progression=' + progression)
    if kinder:
        aufruf += ['--children', str(kinder)]
    if partner.strip():
        aufruf.append('--partner-income=' + partner)
    if progression_gegeben(ausserordentlich):
        aufruf.append('--extraordinary=' + ausserordentlich)
    if form == 'json':
        aufruf.append('--json')
    umgebung = dict(os.environ, LC_ALL='C', LANG='C')
    lauf = subprocess.run(aufruf, input=''.join(t + '\n' for t in texte), capture_output=True,
                          text=True, env=umgebung)
    if lauf.returncode not in (0, 2):
        raise AssertionError(f'{aufruf}: {lauf.stderr}')
    return lauf


def rvest_cli(kalenderjahr, euro, kirche, texte, form, progression='', kinder=0, partner='',
              ausserordentlich=''):
    """rvest-cli's output for incomes on standard input, or None if it refuses them."""
    lauf = rvest_cli_lauf(kalenderjahr, euro, kirche, texte, form, progression, kinder, partner,
                          ausserordentlich)
    return None if lauf.returncode == 2 else lauf.stdout


# Why an income is refused, as rvest-cli says it and as the page says it:
# the reason, and for an income above the largest with exact results that
# limit, whose digits both must name alike.
GRUENDE_CLI = (('keine Zahl', re.compile(r'is not a number')),
               ('mehrdeutig', re.compile(r'is ambiguous')),
               ('lang', re.compile(r'is longer than (\d+) characters')),
               ('über', re.compile(r'is above (\d+), the largest income with exact results')),
               ('ausserhalb', re.compile(r'is beyond the supported range')),
               ('cent', re.compile(r'has more than two decimals')))
GRUENDE_SEITE = (('keine Zahl', re.compile(r'“ ist keine Zahl\.$')),
                 ('mehrdeutig', re.compile(r'“ ist mehrdeutig: ')),
                 ('lang', re.compile(r'^Der Text ist länger als ([\d.]+) Zeichen und kein Betrag\.$')),
                 ('über', re.compile(r'“ liegt über ([\d.]+), dem größten Einkommen mit genauen Ergebnissen\.$')),
                 ('ausserhalb', re.compile(r'^Für diese?s? \w+ rechnen die Tabellen nicht\.$')),
                 ('cent', re.compile(r'“ hat mehr als zwei Nachkommastellen: ')))


def grund(gruende, meldung):
    for name, muster in gruende:
        treffer = muster.search(meldung)
        if treffer:
            return (name,) + tuple(g.replace('.', '') for g in treffer.groups())
    return ('unbekannt', meldung)


BETRAGSZEILE = re.compile(r'^ *(.*?:) +(\S+ (?:€|DM))$')
# A rate: its caption, then its value, a special rate's with " %"; or a
# count of the children, "2 von 3".
SATZ = re.compile(r'^(.*?) (\S+(?: %| von \d+)?)$')


def lesbare_bloecke(ausgabe):
    """Each readable block as the page shows it: title, (caption, value) pairs.
    With spouse 2's income the line naming the assessments and that income's
    line stand among the inputs, which the page has as its fields."""
    bloecke = []
    for block in ausgabe.strip('\n').split('\n\n'):
        zeilen = [z for z in block.split('\n')
                  if not z.startswith(('Grundtabelle: jeder Ehegatte', 'Einkommen Ehegatte 2:'))]
        paare = []
        for zeile in zeilen[2:]:  # the title, then the income
            betrag = BETRAGSZEILE.match(zeile)
            if betrag:
                paare.append((betrag.group(1), betrag.group(2)))
                continue
            for satz in zeile.strip().split(', '):
                paare.append(SATZ.match(satz).groups())
        bloecke.append((zeilen[0], paare))
    return bloecke


def betragsfaelle():
    """The shared table of amounts as text (tests/betragsfaelle.tsv): its
    line, the text, and what the German editions make of it, as text and
    to the cent."""
    datei = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'betragsfaelle.tsv')
    faelle = []
    with open(datei, encoding='utf-8') as f:
        for nummer, zeile in enumerate(f, 1):
            zeile = zeile.rstrip('\n')
            if zeile.startswith('#'):
                continue
            text, deutsch, _, cent = zeile.split('\t')
            klar = re.sub(r'\\(x[0-9a-f]{2}|.)', lambda m: '\x00' + m.group(1), text)
            roh = bytearray()
            for teil in re.split('(\x00x[0-9a-f]{2}|\x00.)', klar):
                if teil.startswith('\x00x'):
                    roh.append(int(teil[2:], 16))
                elif teil.startswith('\x00'):
                    roh += {'t': b'\t', 'n': b'\n', 'r': b'\r'}.get(teil[1], teil[1].encode())
                else:
                    roh += teil.encode()
            faelle.append((nummer, roh.decode('utf-8'), deutsch, cent))
    assert faelle, datei
    return faelle


def ist_betrag(erwartet):
    return re.fullmatch(r'-?\d+(?:\.\d+)?', erwartet) is not None


def zufaellige_eingabe(zufall):
    """An income as people write it: plain, with a decimal comma or point,
    or grouped the German way; mostly ordinary, some near zero, some at the
    top of the range, a few negative."""
    art = zufall.random()
    if art < 0.05:
        wert = -zufall.uniform(0, 50000)
    elif art < 0.1:
        wert = zufall.uniform(0, 20000)
    elif art < 0.13:
        wert = zufall.uniform(9.9e8, 1.02e9)
    elif art < 0.16:
        # around the largest income with exact results, which both refuse above
        wert = zufall.uniform(1.86e9, 1.92e9)
    else:
        wert = 10 ** zufall.uniform(2, 7.5)
    return schreibe(zufall, wert, zufall.choice([0, 0, 1, 2, 2, 3]))


def zufaellige_progression(zufall):
    """A progression income: most often none (empty or 0), otherwise an
    amount of benefits to the cent, some large, a fair share negative
    (repaid benefits)."""
    art = zufall.random()
    if art < 0.5:
        return zufall.choice(['', '', '0', '0,00', '-0'])
    wert = 10 ** zufall.uniform(1, 5.5) if art < 0.95 else 10 ** zufall.uniform(6, 8)
    if zufall.random() < 0.3:
        wert = -wert
    return schreibe(zufall, wert, zufall.choice([0, 1, 2, 2]))


def zufaelliger_partner(zufall):
    """Spouse 2's income: in half the cases none, otherwise nothing, an
    income as people write it, or a loss."""
    art = zufall.random()
    if art < 0.5:
        return ''
    if art < 0.6:
        return zufall.choice(['0', '0,00'])
    wert = 10 ** zufall.uniform(2, 6)
    return schreibe(zufall, -wert if art < 0.65 else wert, zufall.choice([0, 2]))


def schreibe(zufall, wert, nachkomma):
    """An amount as people write it: plain, with a decimal comma or point,
    or grouped the German way, with so many decimals."""
    schlicht = f'{abs(wert):.{nachkomma}f}'
    ganz, _, bruch = schlicht.partition('.')
    form = zufall.choice(['schlicht', 'komma', 'gruppiert'])
    if form == 'gruppiert' and len(ganz) > 3:
        gruppen = re.sub(r'\B(?=(\d{3})+(?!\d))', '.', ganz)
        # A lone group point before three digits is refused as ambiguous;
        # written with decimals, or with two points, it is an amount.
        if gruppen.count('.') == 1 and not bruch:
            bruch = '00'
        text = gruppen + (',' + bruch if bruch else '')
    elif form == 'komma' and bruch:
        text = ganz + ',' + bruch
    else:
        text = schlicht
    if re.fullmatch(r'[1-9]\d{0,2}\.\d{3}', text):
        # "541.804" is refused as ambiguous; a decimal comma says what it means.
        text = text.replace('.', ',')
    return ('-' if wert < 0 else '') + text


class Seite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = starte_browser()
        oeffne(cls.browser)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.browser.execute_script('localStorage.clear()')
        oeffne(self.browser)

    def vergleiche(self, faelle, zeilen):
        """faelle: (row index, calendar year, euro, church, text[, progression
        text, children, spouse 2's income, extraordinary income]), zeilen: what the page showed for each. Returns the disagreements with
        rvest-cli, one line each: an input the page refuses must be refused
        by rvest-cli alone for the same reason; those the page computes,
        rvest-cli computes together, with the same texts."""
        gruppen = collections.defaultdict(list)
        fehler = []
        faelle = [tuple(f) + ('', 0, '', '')[len(f) - 5:] for f in faelle]
        for nummer, fall in enumerate(faelle):
            seite = zeilen[nummer]
            if seite['ungueltig'] == 'false':
                gruppen[fall[1:4] + fall[5:]].append(nummer)
                continue
            lauf = rvest_cli_lauf(*fall[1:4], [fall[4]], 'json', *fall[5:])
            if lauf.returncode == 0:
                fehler.append(f'{fall}: the page refuses it ({seite["meldung"]}), rvest-cli computes it')
            elif grund(GRUENDE_CLI, lauf.stderr) != grund(GRUENDE_SEITE, seite['meldung']):
                fehler.append(f'{fall}: refused for another reason: page {seite["meldung"]!r}'
                              f' rvest-cli {lauf.stderr.strip()!r}')
        for gruppe, nummern in gruppen.items():
            texte = [faelle[n][4] for n in nummern]
            lauf = rvest_cli_lauf(*gruppe[:3], texte, 'json', *gruppe[3:])
            if lauf.returncode != 0:
                fehler.append(f'{gruppe}: rvest-cli refuses what the page computes: '
                              f'{lauf.stderr.strip()}')
                continue
            daten = lauf.stdout
            lesbar = rvest_cli(*gruppe[:3], texte, 'lesbar', *gruppe[3:])
            daten = json.loads(daten, parse_float=str, parse_int=str)
            bloecke = lesbare_bloecke(lesbar)
            for n, zeile, block in zip(nummern, daten, bloecke):
                seite = zeilen[n]
                erwartet = {
                    'titel': block[0],
                    'zeilen': [list(p) for p in block[1]],
                    'zahlen': {k: v for k, v in zeile.items()
                               if k not in ('year', 'entry_currency', 'income')},
                    'einkommen': zeile['income'],
                }
                gefunden = {k: seite[k] for k in erwartet}
                if gefunden != erwartet:
                    unterschiede = [k for k in erwartet if gefunden[k] != erwartet[k]]
                    fehler.append(f'{faelle[n]}: {unterschiede}: page {[gefunden[k] for k in unterschiede]}'
                                  f' rvest-cli {[erwartet[k] for k in unterschiede]}')
        return fehler

    def test_zufaellige_eingaben_wie_rvest_cli(self):
        saat = int(os.environ.get('RVEST_WEB_SAAT', '26'))
        anzahl = int(os.environ.get('RVEST_WEB_FAELLE', '2000'))
        print(f'random inputs: {anzahl} from seed {saat}', file=sys.stderr)
        zufall = random.Random(saat)
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        faelle = []
        for _ in range(anzahl):
            index = zufall.randrange(len(jahre))
            jahr = jahre[index]
            kalenderjahr = zufall.randint(jahr['von'], jahr['bis'])
            euro = 1 if not jahr['dm'] else zufall.choice([0, 1])
            kirche = zufall.choice([0, 8, 9])
            kinder = 0 if zufall.random() < 0.5 else zufall.randint(1, 15)
            # A row chosen whole takes the amounts for children of its first
            # year, as rvest-cli does for that year (1997 has its own).
            if kinder:
                kalenderjahr = jahr['von']
            # The fifth rule from 1999 on, in a third of those years' cases.
            ausserordentlich = ''
            if kalenderjahr >= 1999 and zufall.random() < 0.35:
                ausserordentlich = schreibe(zufall, 10 ** zufall.uniform(2, 6.5),
                                            zufall.choice([0, 1, 2, 2]))
            faelle.append((index, kalenderjahr, euro, kirche, zufaellige_eingabe(zufall),
                           zufaellige_progression(zufall), kinder, zufaelliger_partner(zufall),
                           ausserordentlich))
        # All inputs in one call: each call costs the driver's round trip.
        zeilen = self.browser.execute_script(
            SETZE_UND_LIES, [[f[0], f[2], f[3], f[4], f[5], f[6], f[7], f[8]] for f in faelle],
            LIES_SEITE)
        fehler = self.vergleiche(faelle, zeilen)
        jahrweise = collections.Counter(f.split(',')[1].strip() for f in fehler)
        verweigert = sum(z['ungueltig'] == 'true' for z in zeilen)
        print(f'refused by the page: {verweigert}', file=sys.stderr)
        self.assertGreater(verweigert, 0, 'no input above the largest income with exact results')
        if fehler:
            self.fail(f'{len(fehler)} of {anzahl} inputs differ from rvest-cli, '
                      f'by calendar year {dict(jahrweise)}:\n' + '\n'.join(fehler[:50]))

    def test_verweigerte_eingaben(self):
        # What rvest-cli refuses, the page refuses with a message and no
        # results, for the same reason.
        faelle = [
            # text, the message's beginning
            ('abc', '„abc“ ist keine Zahl.'),
            ('1e5', '„1e5“ ist keine Zahl.'),
            ('12,5,0', '„12,5,0“ ist keine Zahl.'),
            ('12.5 €', '„12.5 €“ ist keine Zahl.'),
            ('7' * 32768, 'Der Text ist länger als 32.767 Zeichen und kein Betrag.'),
            ('1887707671,01', '„1887707671,01“ liegt über 1.887.707.671, dem größten Einkommen '
             'mit genauen Ergebnissen.'),
            ('1.887.707.672', '„1.887.707.672“ liegt über 1.887.707.671,'),
            ('1' + '0' * 20, '„100000000000000000000“ liegt über 1.887.707.671,'),
            ('-1' + '0' * 24, 'Für dieses Einkommen rechnen die Tabellen nicht.'),
        ]
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        jahr = len(jahre) - 1
        zeilen = self.browser.execute_script(
            SETZE_UND_LIES, [[jahr, 1, 0, text] for text, _ in faelle], LIES_SEITE)
        for (text, meldung), seite in zip(faelle, zeilen):
            with self.subTest(text=text):
                self.assertTrue(seite['meldung'].startswith(meldung), seite['meldung'])
                self.assertEqual(seite['ungueltig'], 'true')
                self.assertEqual({w for _, w in seite['zeilen']}, {'–', '– €'})
        self.assertEqual(self.vergleiche([(jahr, jahre[jahr]['von'], 1, 0, text) for text, _ in faelle],
                                         zeilen), [])
        # The limit itself is computed in every year and entry currency,
        # where the tax of a DM year shown in euro is largest.
        grenzfaelle = [(i, j['von'], euro, 9, '1.887.707.671,00') for i, j in enumerate(jahre)
                       for euro in ((0, 1) if j['dm'] else (1,))]
        zeilen = self.browser.execute_script(
            SETZE_UND_LIES, [[f[0], f[2], f[3], f[4]] for f in grenzfaelle], LIES_SEITE)
        self.assertEqual([z['meldung'] for z in zeilen], [''] * len(grenzfaelle))
        self.assertEqual(self.vergleiche(grenzfaelle, zeilen), [])
        # Blanks and a currency mark are taken off as the window's paste takes
        # them off; an empty entry is an income of zero. A lone group of
        # three digits is thousands, as the window reads it (rvest-cli refuses
        # it as ambiguous: the one difference of the editions).
        for text, gleich in (('50 000 €', '50000'), ('EUR 1.234,5', '1234.5'), ('', '0'),
                             ('50.000', '50000'), ('-1.234', '-1234')):
            with self.subTest(text=text):
                a, b = self.browser.execute_script(
                    SETZE_UND_LIES, [[jahr, 1, 9, text], [jahr, 1, 9, gleich]], LIES_SEITE)
                self.assertEqual(a, b)
                self.assertEqual(a['ungueltig'], 'false')

    def test_fuenftelregel(self):
        # The worked examples of the guidance (H 34.2 EStH 2025): the
        # splitting table's tax as printed; an extraordinary income the
        # rules refuse, the page refuses at its entry with no results.
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        j2025 = next(i for i, j in enumerate(jahre) if j['von'] == 2025)
        j1998 = next(i for i, j in enumerate(jahre) if j['von'] <= 1998 <= j['bis'])
        eingaben = [[j2025, 1, 0, '72.150', '', 0, '', '25.000'],
                    [j2025, 1, 0, '182.150', '', 0, '', '225.000,00'],
                    [j2025, 1, 0, '96.800', '20.000', 0, '', '30.000'],
                    [j2025, 1, 0, '72.150', '', 0, '', '-1'],
                    [j1998, 1, 0, '72.150', '', 0, '', '1']]
        zeilen = self.browser.execute_script(SETZE_UND_LIES, eingaben, LIES_SEITE)
        self.assertEqual(zeilen[0]['zahlen']['splitting_tax'], '11742')
        self.assertIn('splitting_fifth_rule_relief', zeilen[0]['zahlen'])
        self.assertNotIn('splitting_remaining_income', zeilen[0]['zahlen'])
        self.assertEqual(zeilen[1]['zahlen']['splitting_tax'], '12010')
        self.assertEqual(zeilen[2]['zahlen']['basic_tax'], '31443')
        for seite, meldung in ((zeilen[3], 'Außerordentliche Einkünfte sind nicht negativ.'),
                               (zeilen[4], 'Die Fünftelregelung gilt ab 1999')):
            self.assertTrue(seite['ausserordentlichmeldung'].startswith(meldung),
                            seite['ausserordentlichmeldung'])
            self.assertEqual(seite['zahlen'], {})

    def test_verweigerter_partner(self):
        # Spouse 2's income rvest-cli refuses, the page refuses at its entry
        # for the same reason and shows no results; a readable one brings
        # them back, rvest-cli's.
        faelle = [
            ('abc', '„abc“ ist keine Zahl.'),
            ('12,345', '„12,345“ hat mehr als zwei Nachkommastellen'),
            ('1887707671,01', '„1887707671,01“ liegt über 1.887.707.671,'),
        ]
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        jahr = len(jahre) - 1
        eingaben = []
        for text, _ in faelle:
            eingaben += [[jahr, 1, 9, '60.000,00', '', 2, text], [jahr, 1, 9, '60.000,00', '', 2, '30.000,00']]
        zeilen = self.browser.execute_script(SETZE_UND_LIES, eingaben, LIES_SEITE)
        for nummer, (text, meldung) in enumerate(faelle):
            with self.subTest(text=text):
                seite, danach = zeilen[2 * nummer], zeilen[2 * nummer + 1]
                self.assertTrue(seite['partnermeldung'].startswith(meldung), seite['partnermeldung'])
                self.assertEqual((seite['partnerUngueltig'], seite['ungueltig'], seite['zahlen']),
                                 ('true', 'false', {}))
                lauf = rvest_cli_lauf(jahre[jahr]['von'], 1, 9, ['60000'], 'json', '', 2, text)
                self.assertEqual(lauf.returncode, 2, lauf.stdout)
                self.assertEqual(grund(GRUENDE_CLI, lauf.stderr), grund(GRUENDE_SEITE, seite['partnermeldung']))
                self.assertEqual((danach['partnermeldung'], danach['partner']), ('', '3000000'))
                self.assertEqual(danach['zahlen']['splitting_advantage'], '355')
                self.assertEqual(self.vergleiche([(jahr, jahre[jahr]['von'], 1, 9, '60.000,00', '', 2, '30.000,00')],
                                                 [danach]), [])

    def test_verweigerte_progression(self):
        # A progression income rvest-cli refuses, the page refuses with a
        # message at its entry, for the same reason, and shows no results
        # while the income stays valid; a readable one brings them back.
        faelle = [
            # text, the message's beginning
            ('abc', '„abc“ ist keine Zahl.'),
            ('-1,5e3', '„-1,5e3“ ist keine Zahl.'),
            ('15.000 €,00', '„15.000 €,00“ ist keine Zahl.'),
            ('12,345', '„12,345“ hat mehr als zwei Nachkommastellen: Progressionseinkünfte zählen auf den Cent.'),
            ('1' + '0' * 20, 'Für diese Progressionseinkünfte rechnen die Tabellen nicht.'),
        ]
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        for jahr, euro in ((len(jahre) - 1, 1), (0, 0)):
            eingaben = []
            for text, _ in faelle:
                eingaben += [[jahr, euro, 9, '40.000,00', text, 2], [jahr, euro, 9, '40.000,00', '20000', 2]]
            zeilen = self.browser.execute_script(SETZE_UND_LIES, eingaben, LIES_SEITE)
            for nummer, (text, meldung) in enumerate(faelle):
                with self.subTest(jahr=jahr, text=text):
                    seite, danach = zeilen[2 * nummer], zeilen[2 * nummer + 1]
                    self.assertTrue(seite['progressionsmeldung'].startswith(meldung), seite['progressionsmeldung'])
                    self.assertEqual((seite['progressionUngueltig'], seite['ungueltig'], seite['meldung']),
                                     ('true', 'false', ''))
                    self.assertTrue(seite['zeilen'])
                    self.assertLessEqual({w for _, w in seite['zeilen']}, {'–', '– €', '– DM'})
                    self.assertEqual(seite['zahlen'], {})
                    lauf = rvest_cli_lauf(jahre[jahr]['von'], euro, 9, ['40000'], 'json', text, 2)
                    self.assertEqual(lauf.returncode, 2, lauf.stdout)
                    self.assertEqual(grund(GRUENDE_CLI, lauf.stderr), grund(GRUENDE_SEITE, seite['progressionsmeldung']))
                    self.assertEqual((danach['progressionsmeldung'], danach['progressionUngueltig']), ('', 'false'))
                    self.assertEqual(self.vergleiche([(jahr, jahre[jahr]['von'], euro, 9, '40.000,00', '20000', 2)],
                                                     [danach]), [])
        # Read as the income is read: blanks and a currency mark taken off,
        # German grouping, an empty entry or 0 no progression income at all.
        # The children's field keeps a number past its bounds at the bound.
        jahr = len(jahre) - 1
        for eingabe, gleich in (([jahr, 1, 0, '50000', '15.000,00 €', 1], [jahr, 1, 0, '50000', '15000', 1]),
                                ([jahr, 1, 0, '50000', '15.000', 1], [jahr, 1, 0, '50000', '15000', 1]),
                                ([jahr, 1, 0, '50000', ' -1.234,5 ', 0], [jahr, 1, 0, '50000', '-1234.50', 0]),
                                ([jahr, 1, 0, '50000', '', 0], [jahr, 1, 0, '50000', '0,00', 0]),
                                ([jahr, 1, 0, '50000', '', 20], [jahr, 1, 0, '50000', '', 15])):
            with self.subTest(eingabe=eingabe):
                a, b = self.browser.execute_script(SETZE_UND_LIES, [eingabe, gleich], LIES_SEITE)
                self.assertEqual(a, b)
                self.assertEqual(self.vergleiche([(jahr, jahre[jahr]['von'], 1, 0, '50000', *gleich[4:])], [b]), [])
        self.assertEqual(self.browser.find_element(By.ID, 'kinder').get_attribute('value'), '15')

    def test_betragsfaelle(self):
        # Every text of the shared table, as the income and as the progression
        # income (at an income of 40,000): the amount of the German editions'
        # column, or its refusal with the same reason; an empty entry is an
        # income of 0 and no progression income. Beyond the largest income
        # with exact results the income is refused for that; a progression
        # income the tables do not compute at an income of 0, for that.
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        jahr = len(jahre) - 1
        faelle = betragsfaelle()
        eingaben = []
        for _, text, _, _ in faelle:
            eingaben += [[jahr, 1, 0, text], [jahr, 1, 0, '40000', text]]
        zeilen = self.browser.execute_script(SETZE_UND_LIES, eingaben, LIES_SEITE)
        gruende = {'keineZahl': 'keine Zahl', 'leer': 'keine Zahl', 'mehrdeutig': 'mehrdeutig',
                   'mehrAlsCent': 'cent', 'ausserhalb': 'ausserhalb'}
        for nummer, (zeile, text, deutsch, cent) in enumerate(faelle):
            einkommen, progression = zeilen[2 * nummer], zeilen[2 * nummer + 1]
            with self.subTest(zeile=zeile, text=text):
                if deutsch == 'leer':
                    self.assertEqual((einkommen['ungueltig'], einkommen['einkommen']), ('false', '0'))
                elif ist_betrag(deutsch) and float(deutsch) > 1887707671:
                    self.assertEqual(grund(GRUENDE_SEITE, einkommen['meldung']), ('über', '1887707671'))
                elif ist_betrag(deutsch):
                    self.assertEqual((einkommen['ungueltig'], einkommen['einkommen']), ('false', deutsch))
                else:
                    self.assertEqual(einkommen['ungueltig'], 'true')
                    self.assertEqual(grund(GRUENDE_SEITE, einkommen['meldung'])[0], gruende[deutsch])

                erwartet = cent if ist_betrag(deutsch) else deutsch
                if deutsch == 'leer':
                    self.assertEqual((progression['progressionsmeldung'], progression['progression']), ('', '0'))
                elif ist_betrag(erwartet) and progression['progressionsmeldung'] == '':
                    self.assertEqual(progression['progression'], erwartet)
                else:
                    if ist_betrag(erwartet):
                        erwartet = 'ausserhalb'
                        lauf = rvest_cli_lauf(jahre[jahr]['von'], 1, 0, ['0'], 'json', text)
                        self.assertEqual(grund(GRUENDE_CLI, lauf.stderr)[0], 'ausserhalb', lauf.stderr)
                    self.assertEqual(progression['progressionUngueltig'], 'true')
                    self.assertEqual(grund(GRUENDE_SEITE, progression['progressionsmeldung'])[0],
                                     gruende[erwartet])
                    self.assertEqual(progression['zahlen'], {})

    def test_riesige_eingabe(self):
        # Millions of characters set into a field (the fields take any
        # length, as a script may set them) are refused for their length, and
        # the module stays sound: the next income shows rvest-cli's results.
        jahre = self.browser.execute_script('return RvestSeite.jahre()')
        jahr = len(jahre) - 1
        riesig = [
            [jahr, 1, 0, '7' * 2000000],
            [jahr, 1, 0, '7' * 1000000, '7' * 1000000],
            [jahr, 1, 0, '\U0001F600' * 1000000],
            [jahr, 1, 0, '50000', '1' * 3000000],
        ]
        lang = 'Der Text ist länger als 32.767 Zeichen und kein Betrag.'
        for eingabe in riesig:
            with self.subTest(laengen=[len(t) for t in eingabe[3:]]):
                seite, danach = self.browser.execute_script(
                    SETZE_UND_LIES, [eingabe, [jahr, 1, 0, '50000']], LIES_SEITE)
                if len(eingabe[3]) > 32767:
                    self.assertEqual((seite['meldung'], seite['ungueltig']), (lang, 'true'))
                else:
                    self.assertEqual((seite['progressionsmeldung'], seite['progressionUngueltig']),
                                     (lang, 'true'))
                self.assertEqual(seite['zahlen'], {})
                self.assertEqual(self.vergleiche([(jahr, jahre[jahr]['von'], 1, 0, '50000')], [danach]), [])
        self.assertEqual([l for l in self.browser.get_log('browser') if l['level'] == 'SEVERE'], [])

    def test_grenzhinweis(self):
        jahr = len(jahre_der_seite(self.browser)) - 1
        unter, ab = self.browser.execute_script(
            SETZE_UND_LIES, [[jahr, 1, 0, '999999999,99'], [jahr, 1, 0, '1.000.000.000']], LIES_SEITE)
        self.assertEqual(unter['hinweis'], '')
        self.assertEqual(ab['hinweis'], 'Bei 1 Milliarde ist Schluß!')

    def test_tastatur(self):
        b = self.browser

        def aktiv():
            """The focused field: its id, or a radio button as name=value."""
            feld = b.switch_to.active_element
            return feld.get_attribute('id') or feld.get_attribute('name') + '=' + feld.get_attribute('value')
        self.assertEqual(aktiv(), 'einkommen', 'the focus starts in the income')
        b.switch_to.active_element.send_keys('50.000,00')
        # Tab walks the year, the currency and the church tax, each group at its choice.
        reihe = []
        for _ in range(3):
            b.switch_to.active_element.send_keys(Keys.TAB)
            reihe.append(aktiv())
        self.assertEqual(reihe, ['jahr', 'waehrung=1', 'kirche=0'])
        # Arrows choose within a group: 8 % church tax.
        b.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(aktiv(), 'kirche=8')
        # The year by keyboard: up one row from the newest.
        b.find_element(By.ID, 'jahr').send_keys(Keys.ARROW_UP)
        jahre = b.execute_script('return RvestSeite.jahre()')
        index = len(jahre) - 2
        seite = b.execute_script(LIES_SEITE)
        fehler = self.vergleiche([(index, jahre[index]['von'], 1, 8, '50.000,00')], [seite])
        self.assertEqual(fehler, [])
        # Typing on changes the results at each key; on the way to an
        # amount each text is one ("50." is fifty, "50.000," fifty thousand).
        eingabe = b.find_element(By.ID, 'einkommen')
        eingabe.send_keys(Keys.END, Keys.BACKSPACE * 2)
        seite = b.execute_script(LIES_SEITE)
        self.assertEqual((seite['meldung'], seite['einkommen']), ('', '50000'))
        eingabe.send_keys(Keys.BACKSPACE * 4)
        self.assertEqual(b.execute_script(LIES_SEITE)['einkommen'], '50')
        eingabe.send_keys('000,x')
        self.assertEqual(b.execute_script(LIES_SEITE)['meldung'], '„50.000,x“ ist keine Zahl.')
        eingabe.send_keys(Keys.BACKSPACE, '9')
        self.assertEqual(b.execute_script(LIES_SEITE)['einkommen'], '50000.9')
        # Tab walks on from the church tax to the progression income and the
        # children, whose number the arrows step.
        b.find_element(By.CSS_SELECTOR, 'input[name=kirche][value="8"]').send_keys(Keys.TAB)
        self.assertEqual(aktiv(), 'progression')
        b.switch_to.active_element.send_keys('20.000,00', Keys.TAB)
        self.assertEqual(aktiv(), 'kinder')
        b.switch_to.active_element.send_keys(Keys.ARROW_UP * 3, Keys.ARROW_DOWN)
        # and on past spouse 2's income, left empty, to the extraordinary income
        b.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(aktiv(), 'partner')
        b.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(aktiv(), 'ausserordentlich')
        b.switch_to.active_element.send_keys('10.000,00')
        seite = b.execute_script(LIES_SEITE)
        fehler = self.vergleiche([(index, jahre[index]['von'], 1, 8, '50.000,9', '20.000,00', 2, '',
                                   '10.000,00')], [seite])
        self.assertEqual(fehler, [])

    def test_jahr_gemerkt(self):
        b = self.browser
        jahre = jahre_der_seite(b)
        self.assertEqual(b.find_element(By.ID, 'jahr').get_attribute('value'), str(len(jahre) - 1),
                         'without a remembered year the page opens on the newest')
        zeilen = b.execute_script('return RvestSeite.jahre()')
        for index in (0, 6):
            with self.subTest(jahr=jahre[index]):
                b.execute_script(SETZE_UND_LIES, [[index, 1, 0, '']], LIES_SEITE)
                oeffne(b)
                self.assertEqual(b.find_element(By.ID, 'jahr').get_attribute('value'), str(index))
                self.assertEqual(b.execute_script(LIES_SEITE)['titel'], zeilen[index]['titel'])

    def test_zugaenglichkeitsbaum(self):
        b = self.browser
        b.execute_script(SETZE_UND_LIES, [[len(jahre_der_seite(b)) - 1, 1, 9, '100000']], LIES_SEITE)
        knoten = b.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']

        def wert(k, feld):
            return (k.get(feld) or {}).get('value')

        def eigenschaft(k, name):
            for e in k.get('properties', []):
                if e['name'] == name:
                    return e['value'].get('value')
            return None

        benannt = collections.defaultdict(list)
        for k in knoten:
            if not k.get('ignored'):
                benannt[wert(k, 'role')].append(wert(k, 'name'))
        erwartet = {
            'textbox': ['Das zu versteuernde Einkommen', 'Progressionseinkünfte', 'Einkommen Ehegatte 2',
                        'Außerordentliche Einkünfte', 'Bruttolohn', 'Zusatzbeitrag'],
            'spinbutton': ['Kinder'],
            'combobox': ['Steuerjahr', 'Steuerjahr', 'Lohnzahlungszeitraum', 'Steuerklasse',
                         'Kinderfreibeträge', 'Beitragsabschläge'],
            'radio': ['Euro', 'DM', 'keine', '8 %', '9 %', 'keine', '8 %', '9 %'],
            'checkbox': ['kinderlos'],
            'image': ['Steuerkurven'],
        }
        for rolle, namen in erwartet.items():
            with self.subTest(rolle=rolle):
                self.assertEqual(benannt[rolle], namen)
        with self.subTest('the household inputs described by their hints'):
            beschreibung = {wert(k, 'name'): ' '.join((wert(k, 'description') or '').split())
                            for k in knoten if wert(k, 'role') in ('textbox', 'spinbutton')}
            self.assertTrue(beschreibung['Progressionseinkünfte'].startswith(
                'Progressionsvorbehalt (§ 32b EStG): Lohnersatzleistungen wie Elterngeld'),
                beschreibung)
            self.assertIn('Jedes Kind für das ganze Jahr.', beschreibung['Kinder'])
            self.assertTrue(beschreibung['Außerordentliche Einkünfte'].startswith(
                'Fünftelregelung (§ 34 Abs. 1 EStG), ab 1999'), beschreibung)
            self.assertIn('doppelten Freibeträgen und ganzem Kindergeld', beschreibung['Kinder'])
            self.assertIn('Progressionseinkünfte sind die des Ehegatten 1',
                          beschreibung['Einkommen Ehegatte 2'])
        with self.subTest('groups named by their legends'):
            self.assertLessEqual({'Eingabe in', 'Kirchensteuer', 'Grundtabelle', 'Splittingtabelle'},
                                 set(benannt['group']) | set(benannt['region']))
        with self.subTest('the results in a polite live region'):
            nach_id = {k['nodeId']: k for k in knoten}
            offen = [k['nodeId'] for k in knoten if eigenschaft(k, 'live') == 'polite']
            lebendig = set()
            while offen:
                k = nach_id[offen.pop()]
                if wert(k, 'role') == 'StaticText':
                    lebendig.add(wert(k, 'name'))
                offen += k.get('childIds', [])
            self.assertLessEqual({'30.864', '21.096', '2.777,76', '34.892,92'}, lebendig)
        with self.subTest('an error is spoken with the entry'):
            b.execute_script(SETZE_UND_LIES, [[0, 1, 0, 'abc']], LIES_SEITE)
            knoten = b.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
            feld = [k for k in knoten if wert(k, 'role') == 'textbox'][0]
            self.assertEqual(eigenschaft(feld, 'invalid'), 'true')
            self.assertEqual(wert(feld, 'description'), '„abc“ ist keine Zahl.')
        with self.subTest('an unreadable progression income is spoken with its entry'):
            b.execute_script(SETZE_UND_LIES, [[0, 1, 0, '40000', '12,345']], LIES_SEITE)
            knoten = b.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
            einkommen, progression, *_ = [k for k in knoten if wert(k, 'role') == 'textbox']
            self.assertEqual(eigenschaft(einkommen, 'invalid'), 'false')
            self.assertEqual(eigenschaft(progression, 'invalid'), 'true')
            self.assertTrue(wert(progression, 'description').endswith(
                '„12,345“ hat mehr als zwei Nachkommastellen: Progressionseinkünfte zählen auf den Cent.'))

    def test_kontrast(self):
        b = self.browser
        b.execute_script(SETZE_UND_LIES, [[1, 0, 8, '50000'], [1, 0, 8, '1.000.000,00']], LIES_SEITE)
        for medien in ([{'name': 'prefers-color-scheme', 'value': 'light'}],
                       [{'name': 'prefers-color-scheme', 'value': 'dark'}], 'print'):
            with self.subTest(medien=medien):
                if medien == 'print':
                    b.execute_cdp_cmd('Emulation.setEmulatedMedia', {'media': 'print'})
                else:
                    b.execute_cdp_cmd('Emulation.setEmulatedMedia', {'media': '', 'features': medien})
                schwach = b.execute_script(KONTRAST)
                self.assertEqual(schwach, [])
        b.execute_cdp_cmd('Emulation.setEmulatedMedia', {'media': '', 'features': []})

    def test_kurven_und_marke(self):
        # The curves pass through the marker's points: for each curve, the
        # point of its path nearest the marker lies within a pixel and a half
        # of the marker's point (the curves are sampled at 400 incomes, the
        # marker is computed at the income itself). A curve read from the
        # wrong place, or one curve's rates drawn for another, lies far off.
        b = self.browser
        jahre = b.execute_script('return RvestSeite.jahre()')
        # The legend names what the whole burden adds, and on every curve the
        # children and the progression income, as the window's legend does.
        namen = ['Grenzsteuersatz Grundtabelle', 'Durchschnittssatz Grundtabelle',
                 'Durchschnittssatz Splittingtabelle', 'Gesamtbelastung Grundtabelle']

        def legende(gesamt, haushalt=''):
            return [n + (gesamt if n == namen[3] else '') + haushalt for n in namen]
        faelle = [
            # row index, euro entry, church-tax percent, text, the axis caption's currency,
            # progression text, children, the legend
            (0, 0, 0, '43.219,87', 'DM', '', 0, legende(' (mit Soli)')),
            (0, 0, 0, '43.219,87', 'DM', '-5.000,5', 1,
             legende(' (mit Soli)', ', 1 Kind, § 32b: -5.000,50 DM Progressionseinkünfte')),
            (3, 1, 8, '30000', '€', '12345,67', 0,
             legende(' (mit Soli und 8 % Kirchensteuer)', ', § 32b: 12.345,67 € Progressionseinkünfte')),
            (len(jahre) - 1, 1, 9, '61234', '€', '', 0, legende(' (mit Soli und 9 % Kirchensteuer)')),
            (len(jahre) - 1, 1, 9, '61234', '€', '20.000,00', 3,
             legende(' (mit Soli und 9 % Kirchensteuer)',
                     ', 3 Kinder, § 32b: 20.000,00 € Progressionseinkünfte')),
            (len(jahre) - 1, 1, 0, '4.321.987,00', '€', '', 0, legende(' (mit Soli)')),
            (10, 1, 8, '250000', '€', '', 12, legende(' (mit Soli und 8 % Kirchensteuer)', ', 12 Kinder')),
        ]
        for jahr, euro, kirche, text, zeichen, progression, kinder, namen_der_legende in faelle:
            with self.subTest(jahr=jahr, text=text, progression=progression, kinder=kinder):
                b.execute_script(SETZE_UND_LIES, [[jahr, euro, kirche, text, progression, kinder]], LIES_SEITE)
                zeichnung = b.execute_script(ZEICHNUNG)

                self.assertTrue(zeichnung['sichtbar'])
                self.assertEqual(zeichnung['legende'], namen_der_legende)
                # The household moves the marker's points off those without it.
                if progression or kinder:
                    b.execute_script(SETZE_UND_LIES, [[jahr, euro, kirche, text]], LIES_SEITE)
                    ohne = b.execute_script(ZEICHNUNG)['punkte']
                    self.assertGreater(max(abs(p - o) for p, o in zip(zeichnung['punkte'], ohne)), 2)
                self.assertIn('zu versteuerndes Einkommen in ' + zeichen, zeichnung['texte'])
                self.assertEqual([len(p) for p in zeichnung['pfade']], [401] * 4)
                for k, pfad in enumerate(zeichnung['pfade']):
                    naechster = min(pfad, key=lambda p: abs(p[0] - zeichnung['x']))
                    self.assertLess(abs(naechster[0] - zeichnung['x']), 1.5, f'curve {k}')
                    self.assertLess(abs(naechster[1] - zeichnung['punkte'][k]), 1.5, f'curve {k}')

    def test_steuerberechnung(self):
        # The section "Steuerberechnung" shows the rows of its inputs, each
        # value with its unit, worked from the law: 2026, 100,000 euro, one
        # child, church tax 9 % (the allowances of 3,414 + 1,464 euro win in
        # both tables: T(95,122) = 28,815 with 1,554 added, 2 T(45,122) =
        # 17,752 with 3,108 added; the surcharges on the tax less the
        # allowances); 1998, 40,000 DM, one child, 8 % (the Kindergeld wins:
        # T(40,000) = 7,857 DM, 2 T(20,000) = 4,078 DM, surcharges on 6,799
        # and 2,214 DM); without household inputs five rows (11.9 % of
        # 30,864 - 20,350 = 1,251.16).
        b = self.browser
        jahre = b.execute_script('return RvestSeite.jahre()')
        lies = r"""
const zeilen = [];
for (const tr of document.querySelectorAll('#bescheidtabelle tbody tr')) {
  if (tr.hidden) continue;
  zeilen.push(Array.from(tr.children).filter((z) => !z.hidden).map((z) => z.textContent));
}
const kopf = Array.from(document.querySelectorAll('#bescheidtabelle thead th'))
  .filter((z) => !z.hidden).map((z) => z.textContent);
const vorteil = document.getElementById('splittingvorteil');
return [kopf, zeilen, vorteil.hidden ? '' : vorteil.textContent];
"""
        faelle = [
            ((len(jahre) - 1, 1, 9, '100000', '', 1), [
                ['Kinder mit Freibeträgen', '1 von 1', '1 von 1'],
                ['abgezogene Freibeträge für Kinder', '4.878 €', '9.756 €'],
                ['zu versteuerndes Einkommen', '95.122 €', '90.244 €'],
                ['tarifliche Einkommensteuer', '28.815 €', '17.752 €'],
                ['hinzugerechnetes Kindergeld', '1.554 €', '3.108 €'],
                ['festzusetzende Einkommensteuer', '30.369 €', '20.860 €'],
                ['Solidaritätszuschlag', '1.007,33 €', '0,00 €'],
                ['Kirchensteuer', '2.593,35 €', '1.597,68 €'],
                ['Gesamtbelastung', '33.969,68 €', '22.457,68 €'],
                ['abzüglich Kindergeld', '1.554,00 €', '3.108,00 €'],
                ['Belastung nach Kindergeld', '32.415,68 €', '19.349,68 €']]),
            ((2, 0, 8, '40000', '', 1), [
                ['Kinder mit Freibeträgen', '0 von 1', '0 von 1'],
                ['abgezogene Freibeträge für Kinder', '0 DM', '0 DM'],
                ['zu versteuerndes Einkommen', '40.000 DM', '40.000 DM'],
                ['tarifliche Einkommensteuer', '7.857 DM', '4.078 DM'],
                ['hinzugerechnetes Kindergeld', '0 DM', '0 DM'],
                ['festzusetzende Einkommensteuer', '7.857 DM', '4.078 DM'],
                ['Solidaritätszuschlag', '373,94 DM', '0,00 DM'],
                ['Kirchensteuer', '543,92 DM', '177,12 DM'],
                ['Gesamtbelastung', '8.774,86 DM', '4.255,12 DM'],
                ['abzüglich Kindergeld', '1.320,00 DM', '2.640,00 DM'],
                ['Belastung nach Kindergeld', '7.454,86 DM', '1.615,12 DM']]),
            ((len(jahre) - 1, 1, 0, '100000', '', 0), [
                ['zu versteuerndes Einkommen', '100.000 €', '100.000 €'],
                ['tarifliche Einkommensteuer', '30.864 €', '21.096 €'],
                ['festzusetzende Einkommensteuer', '30.864 €', '21.096 €'],
                ['Solidaritätszuschlag', '1.251,16 €', '0,00 €'],
                ['Gesamtbelastung', '32.115,16 €', '21.096,00 €']]),
        ]
        for eingaben, erwartet in faelle:
            with self.subTest(eingaben=eingaben):
                b.execute_script(SETZE_UND_LIES, [list(eingaben)], LIES_SEITE)
                kopf, zeilen, _ = b.execute_script(lies)
                self.assertEqual(kopf, ['Grundtabelle', 'Splittingtabelle'])
                self.assertEqual(zeilen, erwartet)
        # the clause brings its two rows, between the tariff's tax and the
        # assessed one
        b.execute_script(SETZE_UND_LIES, [[len(jahre) - 1, 1, 0, '100000', '20000', 0]], LIES_SEITE)
        namen = [z[0] for z in b.execute_script(lies)[1]]
        self.assertEqual(namen[1:4], ['tarifliche Einkommensteuer', 'besonderer Steuersatz (§ 32b EStG)',
                                      'Steuer nach dem besonderen Steuersatz'])
        # Spouse 2's income: spouse 2's column between the two, the couple's
        # splitting column and the advantage below, as rvest-cli computes
        # them (2026, 60,000 and 40,000 euro: the couple on 100,000).
        b.execute_script(SETZE_UND_LIES, [[len(jahre) - 1, 1, 0, '60000', '', 0, '40000']],
                         LIES_SEITE)
        kopf, zeilen, vorteil = b.execute_script(lies)
        self.assertEqual(kopf, ['Ehegatte 1 (Grundtabelle)', 'Ehegatte 2 (Grundtabelle)',
                                'zusammen (Splittingtabelle)'])
        cli = json.loads(subprocess.run(
            [ARGS.cli, '--json', '--partner-income', '40000', '60000'],
            capture_output=True, text=True, check=True).stdout)[0]
        steuer = next(z for z in zeilen if z[0] == 'festzusetzende Einkommensteuer')
        deutsch = lambda n: f'{n:,}'.replace(',', '.') + ' €'
        self.assertEqual(steuer[1:], [deutsch(cli['basic_tax']), deutsch(cli['partner_basic_tax']),
                                      deutsch(cli['splitting_tax'])])
        # the splitting table of 100,000 euro alone, 21,096 euro (above)
        self.assertEqual(cli['splitting_tax'], 21096)
        self.assertTrue(vorteil.startswith('Splittingvorteil: ' + deutsch(cli['splitting_advantage'])),
                        vorteil)
        b.execute_script(SETZE_UND_LIES, [[len(jahre) - 1, 1, 0, '60000', '', 0, '']], LIES_SEITE)
        self.assertEqual(b.execute_script(lies)[2], '')

    def test_schmaler_bildschirm(self):
        b = self.browser
        b.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                          {'width': 360, 'height': 740, 'deviceScaleFactor': 2, 'mobile': True})
        try:
            oeffne(b)
            b.execute_script(SETZE_UND_LIES, [[2, 1, 9, '1.234.567,89']], LIES_SEITE)
            breite = b.execute_script('return [document.documentElement.scrollWidth, window.innerWidth]')
            self.assertLessEqual(breite[0], breite[1], 'nothing reaches past the screen')
            # Every value stands whole beside its caption.
            ueber = b.execute_script(
                "return Array.from(document.querySelectorAll('#tabellen dd'))"
                ".filter(d => !d.hidden && d.getBoundingClientRect().right > window.innerWidth).length")
            self.assertEqual(ueber, 0)
        finally:
            b.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_erstes_ergebnis_im_blick(self):
        # A phone's viewport (390 x 700 CSS pixels, what a 390 x 844 phone's
        # browser leaves) and a desktop's: after an income is typed the first
        # result stands whole in view, nothing scrolled, the entry still in
        # use. The curves' texts lie inside the drawing, off its edges, the
        # incomes under the axis apart from one another and the marker's
        # text off the "%"; on the phone they are larger than on the desktop.
        b = self.browser
        for breite, hoehe, telefon in ((390, 700, True), (1280, 800, False)):
            with self.subTest(breite=breite):
                b.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                  {'width': breite, 'height': hoehe,
                                   'deviceScaleFactor': 2 if telefon else 1, 'mobile': telefon})
                try:
                    oeffne(b)
                    for einkommen in ('1.234.567,89', '60000'):
                        eingabe = b.find_element(By.ID, 'einkommen')
                        eingabe.clear()
                        eingabe.send_keys(einkommen)
                        lage = b.execute_script(ERSTES_ERGEBNIS)
                        self.assertEqual(lage['innen'], [breite, hoehe])
                        self.assertTrue(lage['fokus'])
                        self.assertEqual(lage['gescrollt'], 0)
                        self.assertNotEqual(lage['text'], '')
                        self.assertGreaterEqual(lage['oben'], 0, lage)
                        self.assertLessEqual(lage['unten'], hoehe, lage)
                        self.assertLessEqual(lage['rechts'], breite, lage)
                    texte = b.execute_script(KURVENTEXTE)
                    rand = texte['zeichnung']
                    for t in texte['alle']:
                        self.assertGreaterEqual(t['links'], rand['links'] + 2, t)
                        self.assertLessEqual(t['rechts'], rand['rechts'] - 2, t)
                        self.assertGreaterEqual(t['groesse'], 14 if telefon else 12, t)
                    achse = sorted(texte['achse'], key=lambda t: t['links'])
                    self.assertGreaterEqual(len(achse), 3)
                    self.assertIn('120.000', [t['text'] for t in achse])
                    for links, rechts in zip(achse, achse[1:]):
                        self.assertGreaterEqual(rechts['links'], links['rechts'] + 4, (links, rechts))
                    prozent, marke = texte['prozent'], texte['marke']
                    self.assertTrue(marke['links'] >= prozent['rechts'] or marke['rechts'] <= prozent['links'],
                                    (prozent, marke))
                finally:
                    b.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_keine_anfrage(self):
        b = self.browser
        b.get_log('performance')
        oeffne(b)
        b.execute_script(SETZE_UND_LIES, [[0, 0, 9, '12345']], LIES_SEITE)
        adressen = set()
        for eintrag in b.get_log('performance'):
            nachricht = json.loads(eintrag['message'])['message']
            if nachricht['method'] == 'Network.requestWillBeSent':
                adressen.add(nachricht['params']['request']['url'].split(':', 1)[0])
        self.assertLessEqual(adressen, {'file', 'data'})
        self.assertIn('file', adressen)
        self.assertEqual([l for l in b.get_log('browser') if l['level'] == 'SEVERE'], [])

    def test_lohnsteuer_wie_rvest_cli(self):
        # The section "Lohnsteuer" for random inputs over every version: the
        # row it carries is rvest-cli --wage --json's for the same inputs,
        # value for value, and each amount shows as that value in German.
        b = self.browser
        saat = int(os.environ.get('RVEST_WEB_SAAT', '26'))
        zufall = random.Random(saat)
        fassungen = b.execute_script(FASSUNGEN)
        faelle = [zufaellige_lohneingabe(zufall, fassungen) for _ in range(30)]
        seiten = b.execute_script(SETZE_LOHN, faelle, LIES_LOHN)
        fehler = []
        for fall, seite in zip(faelle, seiten):
            lauf = rvest_cli_lohn(fall, fassungen)
            if lauf.returncode != 0:
                fehler.append(f'{fall}: rvest-cli refuses it: {lauf.stderr.strip()}')
                continue
            [zeile] = json.loads(lauf.stdout, parse_float=str, parse_int=str)
            if seite['meldungen'] or seite['zeile'] != zeile:
                fehler.append(f'{fall}: page {seite["zeile"]} {seite["meldungen"]} rvest-cli {zeile}')
                continue
            for schluessel, (text, zahl, verborgen) in seite['werte'].items():
                erwartet = (deutsch_cent(zeile[schluessel]), zeile[schluessel],
                            fall['kirche'] == 0 and 'church' in schluessel)
                if (text, zahl, verborgen) != erwartet:
                    fehler.append(f'{fall}: {schluessel}: page {(text, zahl, verborgen)} expected {erwartet}')
        self.assertEqual(fehler, [])
        # the cases reach the amounts withheld, not zeros alone
        self.assertGreater(sum(s['zeile']['wage_tax'] != '0.00' for s in seiten), 10)
        self.assertGreater(sum(s['zeile']['wage_church_tax'] != '0.00' for s in seiten), 3)

    def test_lohnsteuer_verweigert(self):
        b = self.browser
        fassungen = b.execute_script(FASSUNGEN)
        with self.subTest('the versions as rvest-cli builds them, the newest chosen, none before 2010'):
            lauf = subprocess.run([ARGS.cli, '--wage', '--year', '2009', '1'], capture_output=True,
                                  text=True, env=dict(os.environ, LC_ALL='C', LANG='C'))
            self.assertEqual(lauf.returncode, 2)
            gebaut = re.search(r'\(built: (.*)\)', lauf.stderr).group(1).split(', ')
            self.assertEqual([f['name'] for f in fassungen], gebaut)
            self.assertEqual(fassungen[0]['name'], '2010')
            self.assertEqual(b.find_element(By.ID, 'lohnfassung').get_attribute('value'), gebaut[-1])
            # an object naming a year not offered is refused by the core itself
            antwort = b.execute_script("return RvestSeite.rufeMitEingaben('rvest_lohn', "
                                       "{fassung: '2009', lohn: '3000'})")
            self.assertEqual(antwort['meldungen'], {
                'fassung': f'„2009“: Die Lohnsteuer rechnet für die Jahre 2010 bis {gebaut[-1]}.'})
            self.assertNotIn('zahlen', antwort)
        bereich = 'Ein Lohn liegt zwischen 0 und 1.000.000.000 € und zählt auf den Cent.'
        for lohn, meldung in (('abc', '„abc“ ist keine Zahl.'),
                              ('3.000,5x', '„3.000,5x“ ist keine Zahl.'),
                              ('-100', '„-100“: ' + bereich),
                              ('2500,125', '„2500,125“: ' + bereich),
                              ('1.000.000.000,01', '„1.000.000.000,01“: ' + bereich)):
            with self.subTest(lohn=lohn):
                [seite] = b.execute_script(SETZE_LOHN, [{'lohn': lohn, 'kirche': 9}], LIES_LOHN)
                self.assertEqual(seite['meldungen'], {'lohn': meldung})
                self.assertEqual(seite['ungueltig'], ['lohn'])
                self.assertIsNone(seite['zeile'])
                for text, zahl, _ in seite['werte'].values():
                    self.assertEqual((text, zahl), ('–', ''))
                # rvest-cli refuses the same wage
                self.assertEqual(rvest_cli_lohn({'lohn': lohn}, fassungen).returncode, 2)
        with self.subTest('the add-on rate beside its field, and off where the version has none'):
            [falsch, frueh] = b.execute_script(SETZE_LOHN, [
                {'lohn': '3000', 'zusatzbeitrag': '10,5'},
                {'lohn': '3000', 'zusatzbeitrag': '10,5', 'fassung': '2014'}], LIES_LOHN)
            self.assertEqual(falsch['meldungen'], {'zusatzbeitrag': '„10,5“: Der Zusatzbeitrag liegt '
                                                   'zwischen 0 und 10 %, auf zwei Nachkommastellen.'})
            self.assertEqual(falsch['ungueltig'], ['zusatzbeitrag'])
            self.assertEqual(frueh['meldungen'], {})
            self.assertEqual(frueh['aus'], ['zusatzbeitrag', 'abschlaege'])
        with self.subTest('a good wage clears the message'):
            [seite] = b.execute_script(SETZE_LOHN, [{'lohn': '3000'}], LIES_LOHN)
            self.assertEqual((seite['meldungen'], seite['ungueltig']), ({}, []))
            self.assertEqual(seite['zeile'], json.loads(rvest_cli_lohn({'lohn': '3000'}, fassungen).stdout,
                                                        parse_float=str, parse_int=str)[0])

    def test_lohnsteuer_schmal(self):
        # On a phone (390 x 700 CSS pixels) the section fits the width: no
        # field, message or amount reaches past it, the page does not scroll
        # sideways, and the short choices stand two to a row.
        b = self.browser
        b.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                          {'width': 390, 'height': 700, 'deviceScaleFactor': 2, 'mobile': True})
        try:
            oeffne(b)
            b.execute_script(SETZE_LOHN, [{'lohn': '1.000.000.000,00', 'kirche': 9, 'klasse': 3,
                                           'zusatzbeitrag': '12,345'}], LIES_LOHN)
            lage = b.execute_script(LOHN_LAGE)
            self.assertLessEqual(lage['seite'], lage['breite'], 'the page scrolls sideways')
            self.assertEqual(lage['ueber'], [])
            self.assertGreater(lage['felder'], 15)
            self.assertEqual(lage['reihen']['lohnzeitraum'], lage['reihen']['lohnfassung'])
            self.assertEqual(lage['reihen']['lohnkinderfreibetraege'], lage['reihen']['lohnklasse'])
        finally:
            b.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


# Where the first result (the basic table's tax) stands in the viewport.
ERSTES_ERGEBNIS = r'''
const dd = Array.from(document.querySelectorAll('#tabellen dd')).find(d => !d.hidden && d.offsetParent);
const r = dd.getBoundingClientRect();
return {text: dd.textContent, oben: r.top, unten: r.bottom, rechts: r.right,
        gescrollt: window.scrollY, innen: [window.innerWidth, window.innerHeight],
        fokus: document.activeElement === document.getElementById('einkommen')};
'''

# The drawing's texts as they show: all of them, the incomes under the axis,
# the "%" over the rates and the marker's, with the drawing's edges.
KURVENTEXTE = r'''
const kurven = document.getElementById('kurven');
const rechteck = (e) => { const r = e.getBoundingClientRect();
  return {text: e.textContent, links: r.left, rechts: r.right,
          groesse: parseFloat(getComputedStyle(e).fontSize)}; };
const alle = Array.from(kurven.querySelectorAll('text')).filter(t => t.textContent && t.getBBox().width);
return {zeichnung: rechteck(kurven), alle: alle.map(rechteck),
        achse: alle.filter(t => t.getAttribute('text-anchor') === 'middle').map(rechteck),
        prozent: rechteck(alle.find(t => t.textContent === '%')),
        marke: rechteck(kurven.querySelector('#marke text'))};
'''

# The drawing: each curve's points, the marker's income and its points, the
# texts in the drawing and the legend's.
ZEICHNUNG = r'''
const pfade = Array.from(document.querySelectorAll('#kurven path'), p =>
  p.getAttribute('d').slice(1).split('L').map(t => t.split(' ').map(Number)));
const marke = document.getElementById('marke');
return {pfade: pfade, x: +marke.querySelector('line').getAttribute('x1'),
        punkte: Array.from(marke.querySelectorAll('circle'), c => +c.getAttribute('cy')),
        sichtbar: marke.style.display !== 'none',
        texte: Array.from(document.querySelectorAll('#kurven text'), t => t.textContent),
        legende: Array.from(document.querySelectorAll('#legende li'), l => l.textContent)};
'''


# Every element with text of its own, and the SVG's texts: the contrast of
# its colour on the background it stands on (WCAG's relative luminance).
KONTRAST = r'''
function rgb(farbe) {
  const teile = farbe.match(/[\d.]+/g).map(Number);
  return {r: teile[0], g: teile[1], b: teile[2], a: teile.length > 3 ? teile[3] : 1};
}
function leuchte(c) {
  const k = [c.r, c.g, c.b].map(v => { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); });
  return 0.2126 * k[0] + 0.7152 * k[1] + 0.0722 * k[2];
}
function grund(e) {
  for (; e; e = e.parentElement) {
    const c = rgb(getComputedStyle(e).backgroundColor);
    if (c.a > 0) return c;
  }
  return {r: 255, g: 255, b: 255, a: 1};
}
const schwach = [];
for (const e of document.querySelectorAll('body *')) {
  const eigenerText = Array.from(e.childNodes).some(n => n.nodeType === 3 && n.textContent.trim());
  if (!eigenerText || !e.getClientRects().length) continue;
  const stil = getComputedStyle(e);
  if (stil.visibility === 'hidden' || stil.display === 'none') continue;
  const svg = e instanceof SVGElement;
  const vorn = rgb(svg ? stil.fill : stil.color);
  const hinten = grund(e);
  const [hell, dunkel] = [leuchte(vorn), leuchte(hinten)].sort((a, b) => b - a);
  const verhaeltnis = (hell + 0.05) / (dunkel + 0.05);
  if (verhaeltnis < 4.5) schwach.push(e.textContent.trim().slice(0, 40) + ': ' + verhaeltnis.toFixed(2));
}
return schwach;
'''


# The section "Lohnsteuer": its versions as the page offers them, with what
# each takes.
FASSUNGEN = r"""
return RvestSeite.rufeMitEingaben('rvest_lohn', {}).fassungen;
"""

# Sets the section's inputs, each with its own event, and reads it after
# each: arguments[0] a list of objects with the members of the core's object
# (web/lohneingaben.h), each left out at its field's default.
SETZE_LOHN = r"""
const lies = new Function(arguments[1]);
const ergebnisse = [];
const vorgabe = {fassung: null, zeitraum: '2', lohn: '', klasse: '1', kinderfreibetraege: '0',
                 zusatzbeitrag: '', abschlaege: '0'};
const felder = {fassung: 'lohnfassung', zeitraum: 'lohnzeitraum', lohn: 'lohnbrutto',
                klasse: 'lohnklasse', kinderfreibetraege: 'lohnkinderfreibetraege',
                zusatzbeitrag: 'lohnzusatzbeitrag', abschlaege: 'lohnabschlaege'};
for (const fall of arguments[0]) {
  for (const [name, id] of Object.entries(felder)) {
    const feld = document.getElementById(id);
    let wert = fall[name] !== undefined ? String(fall[name]) : vorgabe[name];
    if (wert === null) wert = feld.options[feld.options.length - 1].value;
    if (feld.value === wert) continue;
    feld.value = wert;
    if (feld.value !== wert) throw new Error(id + ' has no choice ' + wert);
    feld.dispatchEvent(new Event(feld.tagName === 'SELECT' ? 'change' : 'input', {bubbles: true}));
  }
  const knopf = document.querySelector('input[name=lohnkirche][value="' + (fall.kirche || 0) + '"]');
  if (!knopf.checked) knopf.click();
  const kinderlos = document.getElementById('lohnkinderlos');
  if (kinderlos.checked !== Boolean(fall.kinderlos)) kinderlos.click();
  ergebnisse.push(lies());
}
return ergebnisse;
"""

# What the section shows: its row as rvest-cli's JSON writes it, each
# amount's text, value and whether it is hidden, the messages beside the
# fields, the fields marked invalid and the fields that are off.
LIES_LOHN = r"""
const abschnitt = document.getElementById('lohnsteuer');
const werte = {};
for (const w of abschnitt.querySelectorAll('#lohnergebnisse .wert'))
  werte[w.dataset.schluessel] = [w.textContent, w.dataset.zahl, w.closest('dd').hidden];
const meldungen = {};
for (const m of abschnitt.querySelectorAll('.meldung'))
  if (m.textContent) meldungen[m.id.replace('lohnmeldung-', '')] = m.textContent;
const name = (feld) => feld.id === 'lohnbrutto' ? 'lohn' : feld.id.replace(/^lohn/, '');
return {zeile: abschnitt.dataset.zeile ? JSON.parse(abschnitt.dataset.zeile) : null,
        werte: werte, meldungen: meldungen,
        ungueltig: Array.from(abschnitt.querySelectorAll('[aria-invalid=true]'), name),
        aus: Array.from(abschnitt.querySelectorAll('input:disabled, select:disabled'), name)};
"""

# Where the section's elements stand on a narrow screen: those reaching
# past the viewport, the page's width, and the top of each field's box.
LOHN_LAGE = r"""
const abschnitt = document.getElementById('lohnsteuer');
abschnitt.scrollIntoView();
const breite = window.innerWidth;
const alle = Array.from(abschnitt.querySelectorAll('*')).filter(e => e.getClientRects().length);
const ueber = alle.filter(e => { const r = e.getBoundingClientRect(); return r.right > breite || r.left < 0; })
  .map(e => e.tagName + '#' + e.id + ' ' + e.textContent.trim().slice(0, 30));
const reihen = {};
for (const id of ['lohnfassung', 'lohnzeitraum', 'lohnklasse', 'lohnkinderfreibetraege'])
  reihen[id] = Math.round(document.getElementById(id).getBoundingClientRect().top);
return {seite: document.documentElement.scrollWidth, breite: breite, ueber: ueber,
        felder: alle.length, reihen: reihen};
"""


def zufaellige_lohneingabe(zufall, fassungen):
    """A random input of the section: a version, a pay period and a wage of
    its size (now and then a large one), and the other inputs where the
    version takes them."""
    fassung = zufall.choice(fassungen)
    zeitraum = zufall.randint(1, 4)
    hoechster = {1: 250000, 2: 20000, 3: 5000, 4: 900}[zeitraum]
    if zufall.random() < 0.1:
        hoechster *= 50
    fall = {'fassung': fassung['name'], 'zeitraum': zeitraum,
            'lohn': schreibe(zufall, round(zufall.uniform(0, hoechster), zufall.choice([0, 2])),
                             zufall.choice([0, 2])),
            'klasse': zufall.randint(1, 6), 'kirche': zufall.choice([0, 8, 9]),
            'kinderlos': zufall.random() < 0.3}
    if zufall.random() < 0.5:
        halbe = zufall.randint(0, 8)
        fall['kinderfreibetraege'] = str(halbe // 2) + (',5' if halbe % 2 else '')
    if fassung['zusatzbeitrag'] and zufall.random() < 0.5:
        fall['zusatzbeitrag'] = f'{zufall.randint(0, 400) / 100:.2f}'.replace('.', ',')
    if fassung['abschlaege']:
        fall['abschlaege'] = zufall.randint(0, 4)
    return fall


def rvest_cli_lohn(fall, fassungen):
    """rvest-cli --wage --json run on one input of the section (its
    defaults where a member is left out)."""
    aufruf = [ARGS.cli, '--wage', '--json', '--year', fall.get('fassung', fassungen[-1]['name']),
              '--period', ['year', 'month', 'week', 'day'][fall.get('zeitraum', 2) - 1],
              '--class', str(fall.get('klasse', 1))]
    if fall.get('kinderfreibetraege'):
        aufruf += ['--child-allowances', fall['kinderfreibetraege'].replace(',', '.')]
    if fall.get('kirche'):
        aufruf += ['--church-tax', str(fall['kirche'])]
    if fall.get('zusatzbeitrag'):
        aufruf += ['--health-addon', fall['zusatzbeitrag'].replace(',', '.')]
    if fall.get('kinderlos'):
        aufruf.append('--childless')
    if fall.get('abschlaege'):
        aufruf += ['--care-discounts', str(fall['abschlaege'])]
    aufruf += ['--', fall['lohn']]
    lauf = subprocess.run(aufruf, capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL='C', LANG='C'))
    if lauf.returncode not in (0, 2):
        raise AssertionError(f'{aufruf}: {lauf.stderr}')
    return lauf


def deutsch_cent(zahl):
    """An amount as rvest-cli's JSON writes it ("1234.50") as the page shows
    it ("1.234,50")."""
    ganz, bruch = zahl.split('.')
    return re.sub(r'\B(?=(\d{3})+(?!\d))', '.', ganz) + ',' + bruch


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--seite', required=True)
    parser.add_argument('--cli', required=True)
    parser.add_argument('--chromium', default='/usr/bin/chromium')
    parser.add_argument('--chromedriver', default='/usr/bin/chromedriver')
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
