// The page's speaker (emitted after page.js): a WebAudio square wave whose
// tones are set on the audio clock, and an audio context asleep while silent.
(function () {
  'use strict';
  var LEVEL = 0.2;        // of full scale, as the window's speaker
  var RAMP_S = 0.002;     // fades in and out instead of clicking
  // Silence this long after the last tone puts the context to sleep: the
  // browser's audio service then renders nothing. A tone wakes it again.
  var QUIET_MS = 1000;
  var stats = window['divebombStats'];
  var audio = null, osc = null, gain = null;
  var tone = 0;           // the frequency last asked for (0: silent)
  var toneAt = 0;         // the audio time of the last change set
  var sounding = false;   // the level set last is the tone's
  var asleep = false;     // suspended by us, or on its way there or back
  var waking = [];        // changes asked for while the context wakes: [hz, due]
  var lagMs = 0;          // how late the tones since the last wake sound
  var quiet = 0;          // the timer that puts the context to sleep
  stats['audioResumes'] = 0;
  stats['audioLateMs'] = 0;  // the most a wake delayed a tone
  stats['audioState'] = function () { return audio ? (asleep ? 'asleep' : audio.state) : 'none'; };

  // Browsers start audio only after a gesture of the user.
  function start() {
    if (audio) {
      // A context the browser held back sounds at the gesture where a tone is due.
      if (!asleep && sounding && audio.state === 'suspended') audio.resume();
      return;
    }
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    audio = new AC();
    osc = audio.createOscillator();
    osc.type = 'square';
    gain = audio.createGain();
    gain.gain.value = 0;
    osc.connect(gain);
    gain.connect(audio.destination);
    osc.start();
    set(tone, audio.currentTime);
    sleepWhenQuiet();
  }
  window.addEventListener('keydown', start, true);
  window.addEventListener('pointerdown', start, true);

  // One change of the speaker at audio time t (never before the last one).
  function set(hz, t) {
    t = Math.max(t, toneAt);
    toneAt = t;
    if (hz > 0) osc.frequency.setValueAtTime(hz, t);
    if ((hz > 0) !== sounding) {
      sounding = hz > 0;
      gain.gain.setTargetAtTime(sounding ? LEVEL : 0, t, RAMP_S / 3);
    }
  }

  // A tone from inMs milliseconds on (the program's polling passes run ahead of
  // the clock by up to a frame and each sounds at its own time). The level
  // moves only when the speaker starts or stops.
  function speaker(hz, inMs) {
    tone = hz;
    if (!audio) return;
    var delay = inMs > 0 ? inMs : 0;
    if (asleep) {
      // The context's clock stands still until it has woken: the changes wait
      // with the page's times they are due at, and keep their spacing.
      if (hz > 0 || waking.length) waking.push([hz, performance.now() + delay]);
      if (hz > 0 && waking.length === 1) wake();
      return;
    }
    set(hz, audio.currentTime + (delay + lagMs) / 1000);
    if (!sounding || quiet) sleepWhenQuiet();
  }

  // The changes that waited go onto the woken clock in their order and with
  // their spacing; the first at once if its time has passed, and the rest
  // (and all until the next sleep) as late as it.
  function wake() {
    stats['audioResumes']++;
    audio.resume().then(function () {
      asleep = false;
      var now = performance.now(), base = audio.currentTime;
      lagMs = waking.length ? Math.max(0, now - waking[0][1]) : 0;
      stats['audioLateMs'] = Math.max(stats['audioLateMs'], lagMs);
      waking.forEach(function (c) { set(c[0], base + (c[1] + lagMs - now) / 1000); });
      waking = [];
      sleepWhenQuiet();
    }, function () { waking = []; });
  }

  // While silent, the context sleeps once the last change has sounded and
  // QUIET_MS have passed; any tone before then keeps it awake.
  function sleepWhenQuiet() {
    clearTimeout(quiet);
    quiet = 0;
    if (sounding || asleep) return;
    var left = (toneAt - audio.currentTime) * 1000 + QUIET_MS;
    quiet = setTimeout(function () {
      quiet = 0;
      if (sounding || asleep) return;
      asleep = true;
      lagMs = 0;
      audio.suspend();
    }, Math.max(0, left));
  }

  Module.divebomb.speaker = speaker;
})();
