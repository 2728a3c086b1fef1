// The worker that runs Analyse Game for the page (put in front of the analysis program): it
// takes { id, request } messages and answers each with { id, answer }, the program's answer
// text, in the order they came. Requests that come while the program still loads wait for it.
'use strict';

(() => {
  // The program is fetched by the same version as this script, so the page's service worker
  // answers both from one version's files.
  const version = new URL(self.location.href).searchParams.get('v');
  if (version) Module.locateFile = (path, prefix) => `${prefix}${path}?v=${version}`;

  const waiting = [];
  let ready = false;
  const answer = ({ id, request }) => {
    self.postMessage({ id, answer: Module.ccall('mero_analyse', 'string', ['string'], [request]) });
  };
  Module.onRuntimeInitialized = () => {
    ready = true;
    waiting.splice(0).forEach(answer);
  };
  self.onmessage = (event) => {
    if (ready) answer(event.data);
    else waiting.push(event.data);
  };
})();
