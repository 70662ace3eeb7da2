// The page on a touch screen and in full screen (emitted before page.js): the
// key strip for a pupil without a keyboard, and full screen with the strip in it.
// The page's layout follows the root's classes: "strip" while the strip is
// shown, "full" in full screen (shell.html's style sheet).
// eslint-disable-next-line no-unused-vars
var divebombTouch = function (sendKey) {
  'use strict';
  var d = document, root = d.documentElement;
  var strip = d.getElementById('keystrip'), button = d.getElementById('fullscreen');
  var canvas = d.getElementById('screen');

  // ---- Full screen: the whole page, so that the key strip and this button
  // stay (shell.html hides the rest), on the button and on Alt+Enter.
  var fullElement = function () { return d.fullscreenElement || d.webkitFullscreenElement; };
  function toggle() {
    if (fullElement()) {
      (d.exitFullscreen || d.webkitExitFullscreen).call(d);
      return;
    }
    var req = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!req) return;
    var r = req.call(root);
    // Esc belongs to the lesson (it leaves its screens): where the browser
    // allows, full screen then ends on holding Esc down instead.
    var lock = function () {
      if (navigator['keyboard'] && navigator['keyboard']['lock'])
        navigator['keyboard']['lock'](['Escape']).catch(function () {});
    };
    if (r && r.then) r.then(lock, function () {}); else lock();
  }
  function changed() {
    var on = !!fullElement();
    root.classList.toggle('full', on);
    button.setAttribute('aria-pressed', String(on));
  }
  d.addEventListener('fullscreenchange', changed);
  d.addEventListener('webkitfullscreenchange', changed);
  // A browser without full screen for a page (a phone's Safari) gets no button
  // that does nothing.
  if (!(d.fullscreenEnabled || d.webkitFullscreenEnabled)) button.hidden = true;
  button.addEventListener('click', function () {
    d.getElementById('lesson').focus();  // Space and Enter are the lesson's keys, not the button's
    toggle();
  });

  // ---- The key strip for touch screens without a keyboard: each button sends
  // the key that the keyboard's key of that name sends.
  // A tap sends its key at once and leaves the focus where it was; a button
  // chosen from the keyboard (Tab, then Enter) sends it on its click.
  strip.addEventListener('pointerdown', function (e) {
    var b = e.target.closest('button[data-key]');
    if (!b) return;
    e.preventDefault();
    sendKey(b.getAttribute('data-key'), false, false, false, false);
  });
  strip.addEventListener('click', function (e) {
    var b = e.target.closest('button[data-key]');
    if (!b || e.detail !== 0) return;
    sendKey(b.getAttribute('data-key'), false, false, false, false);
  });
  function showStrip(on) {
    strip.hidden = !on;
    root.classList.toggle('strip', on);
  }
  var keyboardSeen = false;
  showStrip(!!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches));

  return {
    toggleFullscreen: toggle,
    // A key from a keyboard: the strip is not needed.
    keyboardSeen: function () {
      if (keyboardSeen) return;
      keyboardSeen = true;
      showStrip(false);
    }
  };
};
