// The flight one can hear and speech in the page, behind hear_switch.js's
// switches: short words at the release, the pull-out, halfway and the landing
// in a polite live region; the bomb's height as a falling tone, with a mute
// switch of its own; the live regions' words spoken (speechSynthesis) in the
// page's language. Inside divebomb.html (before hear_switch.js); index.html
// fetches it when a switch is first turned on. It reaches the page through
// window.divebombPage.
(function () {
  'use strict';
  var page = window['divebombPage'], T = page['T'];
  // Fetched by index.html, the script begins with its texts in every language
  // (the language packs carry only the page's).
  if (window['divebombHearTexts']) page['addTexts'](window['divebombHearTexts']);
  var stats = window['divebombStats'];
  // The program's events (HeardEvent, heard_flight.h).
  var HEIGHT = 0, RELEASE = 1, PULL_OUT = 2, LANDED = 3, ON_TARGET = 4, CUT = 5;
  // The tone: from TOP_HZ at the release height down to LOW_HZ at the ground,
  // by equal steps of pitch; quieter than the lesson's speaker.
  var TOP_HZ = 880, LOW_HZ = 220, LEVEL = 0.06, GLIDE_S = 0.03;
  // A tone with no new height this long (the lab's pause) falls silent.
  var HUSH_MS = 400;
  var on = {};
  var region = null;                  // the flight's polite live region
  var flight = null;                  // { height, half, landed } from the release on
  var audio = null, osc = null, gain = null, analyser = null, hush = 0;
  var fill = function (text, v) { return text.replace('%s', v); };

  function say(text) {
    if (region.textContent.replace(/\u200b$/, '') === text) text += '\u200b';
    region.textContent = text;
    stats['heardSaid'].push(text);
  }

  // ---- The tone, on an audio context of its own, made at a key or tap.
  function startAudio() {
    if (audio || !on['describe'] || on['mute']) {
      if (audio && audio.state === 'suspended') audio.resume();
      return;
    }
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    audio = new AC();
    osc = audio.createOscillator();
    osc.type = 'sine';
    gain = audio.createGain();
    gain.gain.value = 0;
    analyser = audio.createAnalyser();
    analyser.fftSize = 8192;
    osc.connect(gain);
    gain.connect(analyser);
    analyser.connect(audio.destination);
    osc.start();
  }
  function level(v) {
    if (gain) gain.gain.setTargetAtTime(v, audio.currentTime, GLIDE_S / 3);
  }
  // A tone that starts sounds at its pitch at once; one that sounds glides.
  var sounding = false;
  function tone(height) {
    if (!audio || on['mute']) return;
    var share = Math.max(0, Math.min(1, height / flight.height));
    var hz = LOW_HZ * Math.pow(TOP_HZ / LOW_HZ, share), now = audio.currentTime;
    osc.frequency.cancelScheduledValues(now);
    if (sounding) osc.frequency.setTargetAtTime(hz, now, GLIDE_S);
    else osc.frequency.setValueAtTime(hz, now);
    sounding = true;
    level(LEVEL);
    clearTimeout(hush);
    hush = setTimeout(silence, HUSH_MS);
  }
  function silence() {
    clearTimeout(hush);
    sounding = false;
    level(0);
  }
  // What the page plays, measured off its output (for a test or a curious
  // teacher): the loudest frequency, Hz, and the level (RMS, of full scale).
  stats['heardTone'] = function () {
    if (!analyser) return { 'hz': 0, 'level': 0 };
    var n = analyser.frequencyBinCount, db = new Float32Array(n), wave = new Float32Array(analyser.fftSize);
    analyser.getFloatFrequencyData(db);
    analyser.getFloatTimeDomainData(wave);
    var peak = 1;
    for (var i = 2; i < n - 1; i++) if (db[i] > db[peak]) peak = i;
    // The peak between its bins (a parabola through the three).
    var a = db[peak - 1], b = db[peak], c = db[peak + 1], d = a - 2 * b + c;
    var bin = peak + (d < 0 ? 0.5 * (a - c) / d : 0);
    var sum = 0;
    for (var j = 0; j < wave.length; j++) sum += wave[j] * wave[j];
    return { 'hz': bin * audio.sampleRate / analyser.fftSize, 'level': Math.sqrt(sum / wave.length) };
  };

  // ---- The flight's events from the program.
  function heard(event, value) {
    if (!on['describe']) return;
    if (event === RELEASE) {
      flight = { height: value, half: false, landed: false };
      // TRANSLATORS: web page: said at the bomb's release; %s is its height in
      // whole metres. No room limit (heard).
      say(fill(T('Сброс: высота %s м'), Math.round(value)));
    } else if (!flight || flight.landed) {
      return;
    } else if (event === HEIGHT) {
      tone(value);
      if (!flight.half && value <= flight.height / 2) {
        flight.half = true;
        // TRANSLATORS: web page: said when the bomb has fallen half its height;
        // %s is that height in whole metres. No room limit (heard).
        say(fill(T('Бомба на полпути: %s м'), Math.round(flight.height / 2)));
      }
    } else if (event === PULL_OUT) {
      // TRANSLATORS: web page: said when the plane pulls out of its dive. No room limit (heard).
      say(T('Самолёт выходит из пике'));
    } else {
      flight.landed = true;
      silence();
      var off = Math.round(Math.abs(value));
      // TRANSLATORS: web page: said at the bomb's landing on the target. No room limit (heard).
      if (event === ON_TARGET) say(T('Бомба упала точно в цель'));
      // TRANSLATORS: web page: said at the landing past the target; %s is how
      // far, in whole metres. No room limit (heard).
      else if (event === LANDED && value > 0) say(fill(T('Бомба упала: перелёт %s м'), off));
      // TRANSLATORS: web page: said at the landing short of the target; %s is
      // how far, in whole metres. No room limit (heard).
      else if (event === LANDED) say(fill(T('Бомба упала: недолёт %s м'), off));
    }
  }

  // ---- Speech: the live regions' words, urgent ones at once.
  var spoken = null;
  function speak(node) {
    var text = node.textContent.replace(/\u200b/g, '').trim();
    if (!on['speech'] || !text || !window.speechSynthesis) return;
    var u = new SpeechSynthesisUtterance(text);
    u.lang = document.documentElement.lang;
    if (node.getAttribute('aria-live') === 'assertive') window.speechSynthesis.cancel();
    window.speechSynthesis.speak(u);
  }
  function listen() {
    if (spoken) return;
    spoken = new MutationObserver(function (changes) {
      var seen = [];
      changes.forEach(function (c) {
        var node = c.target.nodeType === 1 ? c.target : c.target.parentNode;
        if (seen.indexOf(node) < 0) { seen.push(node); speak(node); }
      });
    });
    ['say', 'alert', 'hear-say'].forEach(function (id) {
      spoken.observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
    });
  }

  // The tone's mute, a switch beside the description's while that is on
  // (made at the first call: divebomb.html runs this before the switches).
  var mute = null;
  function makeMute() {
    mute = document.createElement('button');
    mute.type = 'button';
    mute.id = 'hear-tone';
    mute.onclick = function () { page['hearSet']('mute', !on['mute']); };
    var describe = document.getElementById('hear-describe');
    describe.parentNode.insertBefore(mute, describe.nextSibling);
    var translate = page['translateHear'];
    page['translateHear'] = function () {
      translate();
      // TRANSLATORS: web page: the switch of the flight's falling tone alone
      // (pressed: it sounds). No room limit (a button).
      mute.textContent = T('Тон высоты');
    };
    page['translateHear']();
  }

  // The switches changed (or this script has come): region, tone and speech follow.
  page['hear'] = function (state) {
    on = state;
    if (!mute && !on['describe'] && !on['speech']) return;  // all off, as at first
    if (!mute) makeMute();
    mute.hidden = !on['describe'];
    mute.setAttribute('aria-pressed', !on['mute']);
    if (!region && (on['describe'] || on['speech'])) {
      stats['heardSaid'] = [];
      region = document.createElement('div');
      region.id = 'hear-say';
      region.className = 'sr-only';
      region.setAttribute('aria-live', 'polite');
      region.setAttribute('aria-atomic', 'true');
      document.getElementById('say').after(region);
      page['heard'] = heard;
    }
    if (region && on['speech']) listen();
    if (!on['speech'] && window.speechSynthesis && spoken) window.speechSynthesis.cancel();
    if (!on['describe'] || on['mute']) return silence();
    if (!audio) {
      // The switch's click is a gesture of the user; a key or a tap later is
      // one too, where the context was made without (the switch kept on).
      startAudio();
      window.addEventListener('keydown', startAudio, true);
      window.addEventListener('pointerdown', startAudio, true);
    }
  };
})();
