// SPDX-License-Identifier: MIT
// The page: it builds its year choice and its result rows from the core's
// year table and result list, and on every change of an input asks the core
// for one recalculation and shows its texts. The curves are computed anew
// only where the year, the entry currency, the church tax, the progression
// income, the children, spouse 2's income or the income axis changes;
// otherwise only the
// income's marker moves. At the start they follow the first result by a
// frame.
//
// Every text of a result comes from the core as the window shows it; the
// page adds nothing but the currency sign after an amount. Each value
// carries, in data-zahl, the same result as rvest-cli's JSON writes it.

Module['onRuntimeInitialized'] = function () {
  RvestSeite.starte();
  RvestLohn.starte();
};

// The module stands in this script as base64 text (emscripten's
// wasmBinaryFile, a data URL). It is decoded, compiled and started at once,
// within the script, instead of by a fetch of that URL and two promises, each
// of which waits for a task of its own: the first result is then shown when
// the script has run. A browser that does not compile it on the spot gets
// the promise.
Module['instantiateWasm'] = function (einfuhren, fertig) {
  const text = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1);
  const code = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
    : Uint8Array.from(atob(text), (zeichen) => zeichen.charCodeAt(0));
  let instanz;
  try {
    instanz = new WebAssembly.Instance(new WebAssembly.Module(code), einfuhren);
  } catch (e) {
    WebAssembly.instantiate(code, einfuhren).then((ergebnis) => fertig(ergebnis.instance, ergebnis.module));
    return {};
  }
  fertig(instanz, null);
  return instanz.exports;
};

var RvestSeite = (function () {
  'use strict';

  const Jahrschluessel = 'rvest.steuerjahr';  // localStorage: the first calendar year of the row
  const Tabellen = [
    { name: 'grund', titel: 'Grundtabelle' },
    { name: 'splitting', titel: 'Splittingtabelle' },
  ];
  // The curves' short names, for the marker's description; the legend
  // comes with the curves.
  const Kurvennamen = [
    'Grenzsteuersatz Grundtabelle',
    'Durchschnittssatz Grundtabelle',
    'Durchschnittssatz Splittingtabelle',
    'Gesamtbelastung Grundtabelle',
  ];
  // The margins of the plot in the drawing, whose units are the screen's
  // pixels: the drawing takes the width it is given (a phone's too), so its
  // texts keep their size.
  const Links = 46, Rechts = 30, Oben = 22, Unten = 40;
  let Breite = 640, Hoehe = 340;
  // The drawing's font size in pixels (larger on a phone), and the width a
  // text of it takes at most: a digit of Liberation Sans or Arial is 0.556
  // of the size, and no character of the labels is wider than 0.6.
  let Schrift = 12;
  const Textbreite = (text) => text.length * Schrift * 0.6;
  const Svg = 'http://www.w3.org/2000/svg';

  const element = (id) => document.getElementById(id);
  let jahre = [];
  let liste = [];
  let bescheid = null;     // the assessment's columns and rows (rvest_bescheid)
  let bescheidZeilen = []; // the table row and its value cells (basic, splitting, spouse 2), per row
  let bescheidKoepfe = []; // the heads: basic table, spouse 2, splitting table
  let werte = [];   // the value element of each entry, in the list's order
  let zeilen = [];  // the caption and the value of each entry, in the list's order
  let kurvenSchluessel = '';
  let kurven = null;

  function rufe(name, typen, argumente) {
    return JSON.parse(Module.ccall(name, 'string', typen, argumente));
  }

  // The core's functions of the form take it as one object, one JSON text
  // in the module's heap: a text on ccall's stack would run past it where a
  // field holds millions of characters (the core refuses such a field).
  function rufeMitEingaben(name, eingaben) {
    const text = JSON.stringify(eingaben);
    const laenge = Module.lengthBytesUTF8(text) + 1;
    const zeiger = Module._malloc(laenge);
    if (!zeiger) throw new Error('no memory for the inputs');
    try {
      Module.stringToUTF8(text, zeiger, laenge);
      return rufe(name, ['number'], [zeiger]);
    } finally {
      Module._free(zeiger);
    }
  }

  function gewaehlt(name) {
    return +document.querySelector('input[name=' + name + ']:checked').value;
  }

  // The number of children as the spin box keeps it: a whole number from
  // 0 to 15, an empty field none. A number typed past a bound is set to it.
  function leseKinder() {
    const feld = element('kinder');
    const zahl = Math.trunc(+feld.value) || 0;
    const kinder = Math.min(15, Math.max(0, zahl));
    if (feld.value !== '' && String(kinder) !== feld.value) feld.value = String(kinder);
    return kinder;
  }

  // The form's inputs, read in this one place: the object the core reads
  // into the door's Eingaben (web/eingabeobjekt.h), as it stands.
  function leseEingaben() {
    return {
      jahr: +element('jahr').value,
      euro: gewaehlt('waehrung'),
      kirche: gewaehlt('kirche'),
      einkommen: element('einkommen').value,
      progression: element('progression').value,
      kinder: leseKinder(),
      partner: element('partner').value,
      ausserordentlich: element('ausserordentlich').value,
    };
  }

  // Whether the i-th entry of the result list is shown: the church tax
  // where one is chosen, as rvest-cli's readable block; an entry that
  // belongs to a household input only where the core says that input is
  // given (r.gilt); none of an assessment's own, which the window shows
  // in a column of each and rvest-cli leaves out too.
  function sichtbar(i, r, eingaben) {
    if (liste[i].nurBescheid) return false;
    if (liste[i].kirchensteuer && eingaben.kirche === 0) return false;
    return !r.gilt || r.gilt[i];
  }

  // A rate as the curves' marker states it: one decimal, German comma.
  function prozent(wert) {
    return wert.toFixed(1).replace('.', ',') + ' %';
  }

  // The plain income ("-1234567.5") written with German grouping.
  function gruppiert(schlicht) {
    const [ganz, bruch] = schlicht.split('.');
    const minus = ganz.startsWith('-') ? '-' : '';
    const ziffern = ganz.replace('-', '').replace(/\B(?=(\d{3})+(?!\d))/g, '.');
    return minus + ziffern + (bruch ? ',' + bruch : '');
  }

  function baueJahre() {
    const auswahl = element('jahr');
    jahre.forEach(function (jahr, index) {
      const option = document.createElement('option');
      option.value = String(index);
      const jahre = jahr.von === jahr.bis ? String(jahr.von) : jahr.von + '–' + jahr.bis;
      option.textContent = jahr.dm ? jahre + ' (DM)' : jahre;
      auswahl.append(option);
    });
    let gemerkt = null;
    try {
      gemerkt = localStorage.getItem(Jahrschluessel);
    } catch (e) {
      // A page from disk may have no storage; it then opens on the newest year.
    }
    const index = jahre.findIndex((jahr) => String(jahr.von) === gemerkt);
    auswahl.value = String(index >= 0 ? index : jahre.length - 1);
  }

  function merkeJahr() {
    try {
      localStorage.setItem(Jahrschluessel, String(jahre[+element('jahr').value].von));
    } catch (e) {
      // Without storage the year is simply not remembered.
    }
  }

  // Each table as rvest-cli's readable block lays it out: its tax first,
  // then its rates, then its further amounts.
  function baueListe() {
    const ziel = element('tabellen');
    werte = new Array(liste.length);
    zeilen = new Array(liste.length);
    for (const tabelle of Tabellen) {
      const abschnitt = document.createElement('section');
      abschnitt.setAttribute('aria-label', tabelle.titel);
      const dl = document.createElement('dl');
      // the assessment's own entries stand in its section alone
      const eintraege = liste.map((e, i) => ({ e: e, i: i }))
        .filter((x) => x.e.tabelle === tabelle.name && !x.e.nurBescheid);
      const kopf = eintraege.find((x) => x.e.betrag);
      const reihe = [kopf]
        .concat(eintraege.filter((x) => !x.e.betrag))
        .concat(eintraege.filter((x) => x.e.betrag && x !== kopf));
      for (const x of reihe) {
        const art = x === kopf ? 'kopf' : x.e.betrag ? 'zusatz' : 'satz';
        const dt = document.createElement('dt');
        dt.className = art;
        dt.id = 'beschriftung-' + x.e.schluessel;
        dt.textContent = x.e.beschriftung;
        const dd = document.createElement('dd');
        dd.className = art;
        const wert = document.createElement('span');
        wert.className = 'wert';
        wert.dataset.schluessel = x.e.schluessel;
        wert.setAttribute('aria-describedby', dt.id);
        dd.append(wert);
        if (x.e.betrag) {
          const zeichen = document.createElement('span');
          zeichen.className = 'zeichen';
          dd.append(' ', zeichen);
        }
        werte[x.i] = wert;
        zeilen[x.i] = [dt, dd];
        dl.append(dt, dd);
      }
      abschnitt.append(dl);
      ziel.append(abschnitt);
    }
  }

  function setzeText(knoten, text) {
    // Unchanged texts are left alone, so that a screen reader hears only what changed.
    if (knoten.textContent !== text) knoten.textContent = text;
  }

  // Shows the message of an input and marks its field; whether there is one.
  function melde(feld, ziel, text) {
    setzeText(element(ziel), text);
    element(feld).setAttribute('aria-invalid', text ? 'true' : 'false');
    return text !== '';
  }

  // A euro tariff takes euro entry only, as the window's currency button.
  function passeWaehrungAn() {
    const dmJahr = jahre[+element('jahr').value].dm;
    const dmKnopf = document.querySelector('input[name=waehrung][value="0"]');
    dmKnopf.disabled = !dmJahr;
    dmKnopf.parentElement.classList.toggle('aus', !dmJahr);
    if (!dmJahr) document.querySelector('input[name=waehrung][value="1"]').checked = true;
  }

  function aktualisiere() {
    passeWaehrungAn();
    const eingaben = leseEingaben();
    const r = rufeMitEingaben('rvest_rechne', eingaben);

    // The core says why it refuses an input.
    melde('einkommen', 'meldung', r.meldung);
    const progressionFalsch = melde('progression', 'progressionsmeldung', r.progressionsmeldung);
    const partnerFalsch = melde('partner', 'partnermeldung', r.partnermeldung);
    const ausserordentlichFalsch =
      melde('ausserordentlich', 'ausserordentlichmeldung', r.ausserordentlichmeldung);
    document.documentElement.dataset.progression = r.progression;
    document.documentElement.dataset.partner = r.partner;
    document.documentElement.dataset.ausserordentlich = r.ausserordentlich;
    if (r.stand === 'keineZahl' || r.stand === 'zuLang' || progressionFalsch || partnerFalsch ||
        ausserordentlichFalsch) {
      zeigeErgebnisse(null, r, eingaben);
      return r;
    }
    setzeText(element('titel'), r.titel);
    document.title = r.titel + ' – Einkommensteuer';
    setzeText(element('eingabezeichen'), r.zeichen);
    setzeText(element('progressionszeichen'), r.zeichen);
    setzeText(element('partnerzeichen'), r.zeichen);
    setzeText(element('ausserordentlichzeichen'), r.zeichen);
    for (const zeichen of document.querySelectorAll('#tabellen .zeichen')) setzeText(zeichen, r.zeichen);
    setzeText(element('hinweis'), r.hinweis);
    document.documentElement.dataset.einkommen = r.einkommen;
    zeigeErgebnisse(r.stand === 'ok' ? r : null, r, eingaben);
    zeichne(r, eingaben);
    return r;
  }

  // r: the results, or none where the inputs have none; antwort: the
  // core's answer, which says which entries belong to the inputs. An entry
  // that does not, or one of an assessment alone, carries no number.
  function zeigeErgebnisse(r, antwort, eingaben) {
    element('tabellen').classList.toggle('veraltet', !r);
    for (let i = 0; i < werte.length; ++i) {
      if (!werte[i]) continue;
      const gilt = !antwort.gilt || antwort.gilt[i];
      setzeText(werte[i], r ? r.texte[i] : '–');
      werte[i].dataset.zahl = r && gilt && !liste[i].nurBescheid ? r.zahlen[i] : '';
      const verborgen = !sichtbar(i, antwort, eingaben);
      for (const knoten of zeilen[i]) knoten.hidden = verborgen;
    }
    if (!r) zeigeMarke(null);
    zeigeBescheid(r, antwort);
  }

  // The section "Steuerberechnung": the rows of the core's list, laid out as
  // the tax notice computes, one column per table.
  function baueBescheid() {
    const tabelle = element('bescheidtabelle');
    const kopf = tabelle.createTHead().insertRow();
    const ecke = document.createElement('td');
    kopf.append(ecke);
    // the basic table, spouse 2 alone (shown with spouse 2's income), the
    // splitting table
    bescheidKoepfe = [bescheid.spalten[0], bescheid.ehegatte2Kopf, bescheid.spalten[1]].map(
      function (spalte) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = spalte;
        kopf.append(th);
        return th;
      });
    const rumpf = tabelle.createTBody();
    bescheidZeilen = bescheid.zeilen.map(function (zeile) {
      const tr = rumpf.insertRow();
      if (zeile.summe) tr.className = 'summe';
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = zeile.beschriftung;
      tr.append(th);
      const grund = tr.insertCell();
      const ehegatte2 = tr.insertCell();
      const splitting = tr.insertCell();
      return { tr: tr, zellen: [grund, splitting, ehegatte2] };
    });
    const vorteil = document.createElement('p');
    vorteil.id = 'splittingvorteil';
    vorteil.hidden = true;
    tabelle.after(vorteil);
  }

  // Each row that belongs to the inputs (antwort.bescheid) with the entries'
  // texts and, beside an amount, its unit.
  function zeigeBescheid(r, antwort) {
    element('steuerberechnung').classList.toggle('veraltet', !r);
    const ehepaar = antwort.partner !== undefined && antwort.partner !== '';
    const koepfe = ehepaar ? bescheid.spaltenEhepaar : bescheid.spalten;
    setzeText(bescheidKoepfe[0], koepfe[0]);
    setzeText(bescheidKoepfe[2], koepfe[1]);
    bescheidKoepfe[1].hidden = !ehepaar;
    bescheid.zeilen.forEach(function (zeile, k) {
      const z = bescheidZeilen[k];
      z.tr.hidden = !(antwort.bescheid && antwort.bescheid[k]);
      z.zellen[2].hidden = !ehepaar;
      [zeile.grund, zeile.splitting, zeile.ehegatte2].forEach(function (position, spalte) {
        const text = position < 0 ? ''
          : r ? r.texte[position] + (zeile.betrag ? ' ' + r.zeichen : '') : '–';
        setzeText(z.zellen[spalte], text);
      });
    });
    const vorteil = element('splittingvorteil');
    vorteil.hidden = !(ehepaar && r);
    if (ehepaar && r)
      setzeText(vorteil, 'Splittingvorteil: ' + r.texte[bescheid.vorteil[0]] + ' ' + r.zeichen +
        ' Einkommensteuer, ' + r.texte[bescheid.vorteil[1]] + ' ' + r.zeichen + ' Gesamtbelastung');
  }

  function neu(name, attribute, text) {
    const knoten = document.createElementNS(Svg, name);
    for (const [a, w] of Object.entries(attribute)) knoten.setAttribute(a, w);
    if (text !== undefined) knoten.textContent = text;
    return knoten;
  }

  const xVon = (e) => Links + (e / kurven.x.maximum) * (Breite - Links - Rechts);
  const yVon = (s) => Hoehe - Unten - (s / kurven.y.maximum) * (Hoehe - Oben - Unten);

  // The drawing's lasting parts, built once: the grid with the ticks, the
  // curves, the captions of the axes and the marker. A new axis changes
  // the grid's children and the curves' paths; nothing else is built anew.
  let zeichnung = null;
  function baueZeichnung() {
    const marke = neu('g', { id: 'marke' });
    marke.append(neu('line', { class: 'marke', y1: Oben }));
    for (let k = 0; k < Kurvennamen.length; ++k) {
      marke.append(neu('circle', { class: 'markpunkt', r: 3.5, style: 'fill: var(--k' + k + ')' }));
    }
    marke.append(neu('text', { y: Oben - 8 }));
    zeichnung = {
      gitter: neu('g', {}),
      pfade: Kurvennamen.map((name, k) => neu('path', { class: 'kurve k' + k })),
      einheit: neu('text', { 'text-anchor': 'end' }),
      marke: marke,
    };
    element('kurven').replaceChildren(zeichnung.gitter,
      neu('text', { x: Links - 6, y: Oben - 8, 'text-anchor': 'end' }, '%'),
      zeichnung.einheit, ...zeichnung.pfade, marke);
  }

  // The drawing takes the width it is given; measured at the start and
  // when the window's width changes, never within a keystroke, whose
  // layout would otherwise be done twice.
  function messeZeichnung() {
    Breite = Math.round(element('kurven').getBoundingClientRect().width) || 640;
    Hoehe = Math.round(Math.min(340, Math.max(240, Breite * 0.55)));
    element('kurven').setAttribute('viewBox', '0 0 ' + Breite + ' ' + Hoehe);
    zeichnung.einheit.setAttribute('x', Breite - Rechts);
    zeichnung.einheit.setAttribute('y', Hoehe - 4);
    zeichnung.marke.firstChild.setAttribute('y2', Hoehe - Unten);
    Schrift = parseFloat(getComputedStyle(zeichnung.einheit).fontSize) || 12;
  }

  // The curves are drawn once the first result is shown (kurvenFrei).
  let kurvenFrei = false;
  function zeichne(r, eingaben) {
    if (!r.marke || !kurvenFrei) {
      zeigeMarke(null);
      return;
    }
    const schluessel = [eingaben.jahr, eingaben.euro, eingaben.kirche, r.progression,
      eingaben.kinder, r.marke.achse, r.partner, r.ausserordentlich].join(' ');
    if (schluessel !== kurvenSchluessel) {
      kurven = rufeMitEingaben('rvest_kurven', eingaben);
      kurvenSchluessel = schluessel;
      zeichneKurven(r.zeichen);
    }
    zeigeMarke(r);
  }

  function zeichneKurven(zeichen) {
    const teile = [];
    const unten = Hoehe - Unten;
    kurven.y.ticks.forEach(function (tick, i) {
      const y = yVon(tick);
      teile.push(neu('line', { class: i ? 'gitter' : 'achse', x1: Links, x2: Breite - Rechts, y1: y, y2: y }));
      teile.push(neu('text', { x: Links - 6, y: y + 4, 'text-anchor': 'end' }, kurven.y.texte[i]));
    });
    // Every tick's line; its income where the labels stand apart by a
    // character's width at least, on a narrow drawing every second or
    // third, and none closer to the edge than half a character.
    const abstand = kurven.x.ticks.length > 1 ? xVon(kurven.x.ticks[1]) - xVon(kurven.x.ticks[0]) : Breite;
    const breitester = Math.max(...kurven.x.texte.map(Textbreite));
    const jeder = Math.max(1, Math.ceil((breitester + Schrift) / abstand));
    kurven.x.ticks.forEach(function (tick, i) {
      const x = xVon(tick);
      teile.push(neu('line', { class: i ? 'gitter' : 'achse', x1: x, x2: x, y1: Oben, y2: unten }));
      if (i % jeder) return;
      const text = kurven.x.texte[i];
      const mitte = Math.min(x, Breite - Schrift / 2 - Textbreite(text) / 2);
      teile.push(neu('text', { x: mitte, y: unten + Schrift + 4, 'text-anchor': 'middle' }, text));
    });
    zeichnung.gitter.replaceChildren(...teile);
    setzeText(zeichnung.einheit, 'zu versteuerndes Einkommen in ' + zeichen);
    document.querySelectorAll('#legende .kurvenname').forEach((name, k) => setzeText(name, kurven.legende[k]));
    // Five numbers a point: the income and the four rates, in the module's memory.
    const p = Module.HEAPF64.subarray(kurven.punkte / 8, kurven.punkte / 8 + kurven.anzahl * 5);
    zeichnung.pfade.forEach(function (pfad, k) {
      let d = '';
      for (let i = 0; i < p.length; i += 5) {
        d += (i ? 'L' : 'M') + xVon(p[i]).toFixed(1) + ' ' + yVon(p[i + k + 1]).toFixed(1);
      }
      pfad.setAttribute('d', d);
    });
  }

  function zeigeMarke(r) {
    const marke = zeichnung.marke;
    const beschreibung = element('kurvenbeschreibung');
    const sichtbar = r && r.marke && kurven && r.marke.einkommen >= 0 && r.marke.einkommen <= kurven.x.maximum;
    marke.style.display = sichtbar ? '' : 'none';
    if (!sichtbar) {
      setzeText(beschreibung, '');
      return;
    }
    const m = r.marke;
    const x = xVon(m.einkommen);
    const saetze = [m.grenz, m.grund, m.splitting, m.gesamt];
    const [linie, ...rest] = marke.children;
    linie.setAttribute('x1', x);
    linie.setAttribute('x2', x);
    saetze.forEach(function (satz, k) {
      rest[k].setAttribute('cx', x);
      rest[k].setAttribute('cy', yVon(satz));
    });
    const schild = rest[saetze.length];
    const einkommen = gruppiert(r.einkommen) + ' ' + r.zeichen;
    const steuer = r.texte[liste.findIndex((e) => e.tabelle === 'grund' && e.betrag)];
    schild.textContent = einkommen + ': Steuer ' + steuer + ' ' + r.zeichen;
    // Beside the marker on the side with room, left of it in the right
    // half; where neither side has room, as far in as it goes. It never
    // covers the "%" over the rates.
    const breite = Textbreite(schild.textContent);
    const linksPasst = x - 4 - breite >= Links;
    const rechtsPasst = x + 4 + breite <= Breite;
    const links = linksPasst && (x > Breite / 2 || !rechtsPasst);
    schild.setAttribute('x', links ? x - 4 : rechtsPasst ? x + 4 : Math.max(Links, Breite - breite));
    schild.setAttribute('text-anchor', links ? 'end' : 'start');
    setzeText(beschreibung, 'Bei ' + einkommen + ': ' +
      Kurvennamen.map((name, k) => name + ' ' + prozent(saetze[k])).join(', ') + '.');
  }

  function starte() {
    jahre = rufe('rvest_jahre', [], []);
    liste = rufe('rvest_liste', [], []);
    bescheid = rufe('rvest_bescheid', [], []);
    baueJahre();
    baueListe();
    baueBescheid();
    baueZeichnung();
    const eingabe = element('einkommen');
    element('eingaben').addEventListener('submit', (ereignis) => ereignis.preventDefault());
    for (const feld of ['einkommen', 'progression', 'kinder', 'partner', 'ausserordentlich']) element(feld).addEventListener('input', aktualisiere);
    element('jahr').addEventListener('change', function () {
      merkeJahr();
      aktualisiere();
    });
    for (const knopf of document.querySelectorAll('input[type=radio]')) knopf.addEventListener('change', aktualisiere);
    // A new width draws the curves anew to fit it.
    window.addEventListener('resize', function () {
      if (!kurvenFrei || Math.round(element('kurven').getBoundingClientRect().width) === Breite) return;
      messeZeichnung();
      kurvenSchluessel = '';
      aktualisiere();
    });
    aktualisiere();
    eingabe.focus();
    document.documentElement.dataset.bereit = String(performance.now());
    // The results are painted first; the curves follow in the next frame.
    requestAnimationFrame(() => setTimeout(function () {
      kurvenFrei = true;
      messeZeichnung();
      aktualisiere();
      document.documentElement.dataset.kurven = String(performance.now());
    }));
  }

  return { starte: starte, aktualisiere: aktualisiere, jahre: () => jahre,
    rufeMitEingaben: rufeMitEingaben };
})();

// The section "Lohnsteuer": the wage tax withheld from a wage, beside the
// income tax and apart from it. Its inputs are its own form, read in one
// place (leseEingaben) and handed to the core as one object (rvest_lohn,
// web/lohneingaben.h); the core answers the versions, the amounts as they
// show and, in data-zahl and the section's data-zeile, rvest-cli --wage
// --json's row for the same inputs. The page computes nothing itself.
var RvestLohn = (function () {
  'use strict';

  const element = (id) => document.getElementById(id);
  // The members of the object, each with its field and its message's place.
  const Felder = {
    fassung: 'lohnfassung', zeitraum: 'lohnzeitraum', lohn: 'lohnbrutto', klasse: 'lohnklasse',
    kinderfreibetraege: 'lohnkinderfreibetraege', zusatzbeitrag: 'lohnzusatzbeitrag',
    abschlaege: 'lohnabschlaege',
  };
  // What the results are amounts of, by the pay period's value.
  const Zeitraeume = { 1: 'im Jahr', 2: 'im Monat', 3: 'in der Woche', 4: 'am Tag' };
  let fassungen = [];

  function leseEingaben() {
    return {
      fassung: element('lohnfassung').value,
      zeitraum: +element('lohnzeitraum').value,
      lohn: element('lohnbrutto').value,
      klasse: +element('lohnklasse').value,
      kinderfreibetraege: element('lohnkinderfreibetraege').value,
      kirche: +document.querySelector('input[name=lohnkirche]:checked').value,
      zusatzbeitrag: element('lohnzusatzbeitrag').value,
      kinderlos: element('lohnkinderlos').checked ? 1 : 0,
      abschlaege: +element('lohnabschlaege').value,
    };
  }

  function setzeText(knoten, text) {
    if (knoten.textContent !== text) knoten.textContent = text;
  }

  // The versions as the core lists them, the newest chosen; the child
  // allowances in halves up to the 20 the procedure takes.
  function baueAuswahl() {
    const auswahl = element('lohnfassung');
    for (const f of fassungen) auswahl.append(new Option(f.name, f.name));
    auswahl.value = fassungen[fassungen.length - 1].name;
    const freibetraege = element('lohnkinderfreibetraege');
    for (let halbe = 0; halbe <= 40; ++halbe) {
      const text = String(Math.floor(halbe / 2)) + (halbe % 2 ? ',5' : '');
      freibetraege.append(new Option(text, text));
    }
  }

  function aktualisiere() {
    const r = RvestSeite.rufeMitEingaben('rvest_lohn', leseEingaben());
    // A field the version does not take is off; the add-on's placeholder
    // is the version's average, which an empty field stands for.
    const fassung = fassungen.find((f) => f.name === r.fassung);
    const zusatz = element('lohnzusatzbeitrag');
    zusatz.disabled = !fassung.zusatzbeitrag;
    zusatz.placeholder = fassung.zusatzbeitrag ? fassung.durchschnitt : '';
    element('lohnabschlaege').disabled = !fassung.abschlaege;
    for (const name of Object.keys(Felder)) {
      const meldung = r.meldungen[name] || '';
      setzeText(element('lohnmeldung-' + name), meldung);
      element(Felder[name]).setAttribute('aria-invalid', meldung ? 'true' : 'false');
    }
    setzeText(element('lohnergebnistitel'), 'Einbehalten ' + Zeitraeume[element('lohnzeitraum').value]);
    const ergebnisse = element('lohnergebnisse');
    ergebnisse.classList.toggle('veraltet', !r.texte);
    for (const wert of ergebnisse.querySelectorAll('.wert')) {
      const schluessel = wert.dataset.schluessel;
      setzeText(wert, r.texte ? r.texte[schluessel] : '–');
      wert.dataset.zahl = r.zahlen ? r.zahlen[schluessel] : '';
    }
    const ohneKirche = document.querySelector('input[name=lohnkirche]:checked').value === '0';
    for (const zeile of ergebnisse.querySelectorAll('.kirche')) zeile.hidden = ohneKirche;
    element('lohnsteuer').dataset.zeile = r.zahlen ? JSON.stringify(r.zahlen) : '';
    return r;
  }

  function starte() {
    fassungen = RvestSeite.rufeMitEingaben('rvest_lohn', {}).fassungen;
    baueAuswahl();
    const form = element('lohneingaben');
    form.addEventListener('submit', (ereignis) => ereignis.preventDefault());
    form.addEventListener('input', aktualisiere);
    form.addEventListener('change', aktualisiere);
    aktualisiere();
  }

  return { starte: starte, aktualisiere: aktualisiere };
})();
