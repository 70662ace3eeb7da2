// The screen in words for screen readers (a part of the page's script, after
// page_canvas.js): the lesson's area named by the screen, and the live regions.
// The canvas's name follows the screen; a polite live region says what
// changed, an assertive one the outcome of a flight and the end's notice.
// Repeated words get a mark that is not read, so they are said again.
var sayRegion = byId('say'), alertRegion = byId('alert');
function sentences(text) {
  return text.split('\n').filter(Boolean).map(function (p) {
    return /[.!?:…]$/.test(p) ? p : p + '.';
  }).join(' ');
}
function announce(region, text) {
  if (region.textContent.replace(/\u200b$/, '') === text) text += '\u200b';
  region.textContent = text;
}
function describe(whole, news, urgent) {
  // TRANSLATORS: web page: the canvas's name for screen readers when the screen has no words. No room limit.
  if (!ended) lesson.setAttribute('aria-label', sentences(whole) || T('Экран урока'));
  stats['words'] = whole;
  if (!news) return;
  stats['said'].push({ 'news': news, 'urgent': urgent });
  announce(urgent ? alertRegion : sayRegion, sentences(news));
}
stats['said'] = [];
